/*
 * Fills a published page with the facts and small portraits of the persons it names.
 * DescribePagePersons walks the page's persons, and for one with a portrait link it reads the
 * photo and has PagePortraitOf shrink and encode it. A photo that fails costs only its own
 * portrait: the reason goes to the problem list and the walk goes on.
 */
#include "scene/page_portraits.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

#include "family/text_encoding.h"
#include "scene/portrait_image.h"

Outcome<std::string> PagePortraitOf(const std::string& photo) {
    const Outcome<QImage> square = DecodePortrait(photo, kPagePortraitSide);
    if (!square) {
        return square.Error();
    }
    // Asked of Qt once, at the first photo that decodes; later calls reuse the answer.
    static const bool webp = QImageWriter::supportedImageFormats().contains("webp");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) ||
        !square.Value().save(&buffer, webp ? "WEBP" : "JPEG", 80)) {
        return Fail("cannot be written small");
    }
    return bytes.toStdString();
}

void DescribePagePersons(PublishedGraph& page, const PageDescriptions& describe) {
    for (std::size_t person = 0; person < page.namedFrom.size(); ++person) {
        const std::int32_t number = page.namedFrom[person];
        // A negative entry has no family number to look up, so the person gets neither facts nor
        // portrait.
        if (number < 0) {
            continue;
        }
        // Facts and portraits are filed under the index on the page, while lookups use the family
        // number.
        const auto onPage = static_cast<std::int32_t>(person);
        std::optional<PersonFacts> facts =
            describe.personFacts ? describe.personFacts(number) : std::nullopt;
        if (facts && describe.persons) {
            std::string text = PageFactsText(*facts, *describe.persons, describe.family, number);
            if (!text.empty()) {
                page.facts.push_back({onPage, std::move(text)});
            }
        }
        const PortraitLink* link =
            describe.portraits ? describe.portraits->LinkOf(number) : nullptr;
        if (!link) {
            continue;
        }
        // The read is inside the book's lock too, so photo bytes do not pile up while waiting for
        // a turn.
        const Outcome<std::string> small =
            describe.portraits->DecodeAlone([&]() -> Outcome<std::string> {
                const Outcome<std::string> photo =
                    describe.portraits->Files()->Read(link->file, kMostPortraitFileBytes);
                return photo ? PagePortraitOf(photo.Value()) : photo.Error();
            });
        if (small) {
            page.portraits.push_back({onPage, small.Value()});
        } else if (describe.problems) {
            describe.problems->push_back(DecodeForDisplay(link->file) + ": " + small.Error().what);
        }
    }
}
