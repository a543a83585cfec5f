// Any bytes read as a published page's data, as the page's viewer reads them: no crash, no
// leak; data that reads makes its graph, and writes back to data that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "kinship/relationship.h"
#include "publish/published_graph.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Outcome<PublishedGraph> read = ReadPublishedGraph(bytes);
    if (!read) {
        if (read.Error().Text().empty()) {
            std::abort();
        }
        return 0;
    }
    const PublishedGraph& page = read.Value();
    PageGraph(page);
    const Outcome<PublishedGraph> again = ReadPublishedGraph(WritePublishedGraph(page));
    if (!again) {
        std::abort();
    }
    const PublishedGraph& back = again.Value();
    if (back.persons != page.persons || back.selectedPerson != page.selectedPerson ||
        back.cards != page.cards || back.lines != page.lines ||
        back.loopPerson != page.loopPerson || back.ties != page.ties) {
        std::abort();
    }
    // The page's relationships, as its viewer asks them, through whatever ties it holds.
    const FamilyLinks links(page.persons, page.ties);
    const auto count = static_cast<std::int32_t>(page.persons.size());
    for (std::int32_t a = 0; a < count && a < 4; ++a) {
        FindRelationship(links, a, count - 1 - a);
    }
    return 0;
}
