// Any bytes read as a document file: no crash, no leak, no allocation beyond what the bytes
// can hold; a file that loads must write back to a file that loads to the same persons.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "family/family_data.h"
#include "family/velk_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    PersonArray persons;
    std::string error;
    if (!ReadVelk(bytes, persons, error)) {
        if (error.rfind("byte ", 0) != 0 || !persons.empty()) {
            std::abort();
        }
        return 0;
    }
    ArchiveBytes written;
    PersonArray back;
    if (!WriteVelk(persons, written, error) || !ReadVelk(written, back, error) || back != persons) {
        std::abort();
    }
    return 0;
}
