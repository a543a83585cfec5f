// Any bytes read as a GEDZIP archive: no crash, no leak, nothing unpacked beyond the limits
// given; what FindMedia gives is an entry of the archive.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "family/file_io.h"
#include "family/gedzip_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The process id keeps fuzzing processes that run side by side from writing over each other's
    // archive. Within one process each input reuses the same path.
    const std::string path = "/tmp/velkaro_fuzz_gedzip_" + std::to_string(::getpid()) + ".gdz";
    if (!WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(data), size))) {
        std::abort();
    }
    // 1 << 20 is 1,048,576 bytes. Open and ReadEntry get this same number, so the size checks
    // below hold them to the limit they were given.
    constexpr std::uint64_t kMost = 1 << 20;
    // An input that Open refuses passes, as does an entry that fails to read: only results that
    // come back are checked.
    if (Outcome<std::unique_ptr<GedzipArchive>> opened = GedzipArchive::Open(path, kMost)) {
        const GedzipArchive& archive = *opened.Value();
        const Outcome<std::string> gedcom = archive.ReadGedcom();
        if (gedcom && gedcom.Value().size() > kMost) {
            std::abort();
        }
        for (const std::string& name : archive.Entries()) {
            const Outcome<std::string> bytes = archive.ReadEntry(name, kMost);
            if (bytes && bytes.Value().size() > kMost) {
                std::abort();
            }
            if (const std::optional<std::string> found = archive.FindMedia(name)) {
                const auto& names = archive.Entries();
                if (std::find(names.begin(), names.end(), *found) == names.end()) {
                    std::abort();
                }
            }
        }
    }
    std::remove(path.c_str());
    return 0;
}
