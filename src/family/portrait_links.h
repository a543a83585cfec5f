// Which of a person's media links is their portrait: the one the file marks as the main
// picture (_PRIM Y), else the first that is a picture. A family keeps one link a person, as
// the file wrote it; finding and reading the file is left to who shows it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "family/person_facts.h"

struct PortraitLink {
    std::int32_t person = 0;
    std::string file;  // the FILE path as written (the file's bytes)

    bool operator==(const PortraitLink&) const = default;
};
// Sorted by person, at most one a person.
using PortraitLinks = std::vector<PortraitLink>;

// Whether a link names a picture: by its form ("jpg", "image/png"), else by the file's
// extension (.jpg, .jpeg, .png, .gif, .bmp, .webp, .tif, .tiff).
bool IsPictureLink(const MediaLink& link);
// The portrait among a person's links, or null.
const MediaLink* ChoosePortrait(std::span<const MediaLink> media);
// Each person's portrait link, where they have one.
PortraitLinks PortraitLinksOf(const FamilyFile& file);
// The person's link, or null.
const PortraitLink* FindPortraitLink(const PortraitLinks& links, std::int32_t person);
