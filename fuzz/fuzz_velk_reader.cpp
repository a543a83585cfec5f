// Any bytes read as a document file: no crash, no leak, no allocation beyond what the bytes
// can hold; a file that loads must write back to a file that loads to the same persons.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "family/family_data.h"
#include "family/velk_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Outcome<PersonArray> persons = ReadVelk(bytes);
    if (!persons) {
        if (persons.Error().Text().rfind("byte ", 0) != 0) {
            std::abort();
        }
        return 0;
    }
    const Outcome<ArchiveBytes> written = WriteVelk(persons.Value());
    const Outcome<PersonArray> back =
        written ? ReadVelk(written.Value()) : Outcome<PersonArray>(written.Error());
    if (!back || back.Value() != persons.Value()) {
        std::abort();
    }
    return 0;
}
