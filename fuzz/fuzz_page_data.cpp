// Any bytes read as a published page's data, as the page's viewer reads them: no crash, no
// leak; data that reads makes its graph, and writes back to data that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "publish/published_graph.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    PublishedGraph page;
    std::string error;
    if (!ReadPublishedGraph(bytes, page, error)) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    PageGraph(page);
    PublishedGraph back;
    if (!ReadPublishedGraph(WritePublishedGraph(page), back, error) ||
        back.persons != page.persons || back.selectedPerson != page.selectedPerson ||
        back.cards != page.cards || back.lines != page.lines ||
        back.loopPerson != page.loopPerson) {
        std::abort();
    }
    return 0;
}
