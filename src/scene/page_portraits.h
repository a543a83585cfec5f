// What a published page tells of the persons it shows by name beyond their cards: small
// copies of their portraits and their facts. The page's own rule decides who is shown by
// name (never the Living, unless the user asked to show them).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "family/person_facts.h"
#include "family/person_sheet.h"
#include "publish/published_graph.h"
#include "scene/portrait_book.h"

// A page's portraits: this many pixels square, as WebP (JPEG where Qt has no WebP writer).
constexpr int kPagePortraitSide = 96;

// The small copy of a photo's bytes for a page; why not when it cannot be shown.
Outcome<std::string> PagePortraitOf(const std::string& photo);

struct PageDescriptions {
    // The persons' portraits (null: none on the page).
    std::shared_ptr<PortraitBook> portraits;
    // A person's facts by their number in the family (none: not known), and a family's.
    std::function<std::optional<PersonFacts>(std::int32_t person)> personFacts;
    FamilyLookup family;
    const PersonArray* persons = nullptr;
    // The photos that could not be put in ("ann.jpg: too large: ...").
    std::shared_ptr<std::vector<std::string>> problems =
        std::make_shared<std::vector<std::string>>();
};

// Puts into `page` the portraits and facts `describe` gives of the persons it shows by name.
void DescribePagePersons(PublishedGraph& page, const PageDescriptions& describe);
