/*
 * Chooses at most one portrait link for each person and finds it again by the person's number.
 * PortraitLinksOf walks the persons and lets ChoosePortrait judge their links with IsPictureLink;
 * FindPortraitLink searches the finished list. The walk goes upward by position, which leaves the
 * list sorted as the binary search needs it.
 */
#include "family/portrait_links.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "family/ascii_case.h"

namespace {

// Compares exactly, so the word must already be in lower case.
bool IsPictureWord(std::string_view word) {
    static constexpr std::array<std::string_view, 8> kWords = {"jpg", "jpeg", "png", "gif",
                                                               "bmp", "webp", "tif", "tiff"};
    return std::find(kWords.begin(), kWords.end(), word) != kWords.end();
}

}  // namespace

bool IsPictureLink(const MediaLink& link) {
    std::string form = AsciiLowered(link.form);
    if (form.starts_with("image/")) {
        return true;  // GEDCOM 7 gives a media type
    }
    if (!form.empty()) {
        // A form that is given decides alone: "pdf" is no picture even if the file ends in .jpg.
        return IsPictureWord(form);
    }
    const std::string file = AsciiLowered(link.file);
    const std::size_t dot = file.rfind('.');
    const std::size_t slash = file.find_last_of("/\\");
    // In "photos.jpg/scan" the last dot belongs to the folder, so the file has no extension.
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
           IsPictureWord(std::string_view(file).substr(dot + 1));
}

const MediaLink* ChoosePortrait(std::span<const MediaLink> media) {
    const MediaLink* first = nullptr;
    for (const MediaLink& link : media) {
        // This comes before the test for the primary mark, so a marked link that is no picture
        // cannot displace a real one.
        if (link.file.empty() || !IsPictureLink(link)) {
            continue;
        }
        if (link.primary) {
            return &link;
        }
        if (!first) {
            first = &link;
        }
    }
    return first;
}

PortraitLinks PortraitLinksOf(const FamilyFile& file) {
    PortraitLinks links;
    for (std::size_t person = 0; person < file.persons.size(); ++person) {
        if (const MediaLink* chosen = ChoosePortrait(file.persons[person].media)) {
            links.push_back({static_cast<std::int32_t>(person), chosen->file});
        }
    }
    return links;
}

const PortraitLink* FindPortraitLink(const PortraitLinks& links, std::int32_t person) {
    const auto at = std::lower_bound(
        links.begin(), links.end(), person,
        [](const PortraitLink& link, std::int32_t number) { return link.person < number; });
    // The search stops at the first entry not below `person`, which may belong to a later person.
    return at != links.end() && at->person == person ? &*at : nullptr;
}
