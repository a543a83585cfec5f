// Any bytes imported as GEDCOM: no crash, no hang, no leak, and whatever is imported must
// survive a document file unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "family/family_data.h"
#include "family/gedcom_import.h"
#include "family/velk_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PersonArray persons;
    GedcomImportSummary summary;
    if (!ImportGedcom(text, persons, summary)) {
        std::abort();  // nothing cancels here
    }
    for (std::size_t i = 0; i < persons.size(); ++i) {
        if (persons[i].m_number != static_cast<std::int32_t>(i)) {
            std::abort();
        }
    }
    const Outcome<ArchiveBytes> bytes = WriteVelk(persons);
    const Outcome<PersonArray> back =
        bytes ? ReadVelk(bytes.Value()) : Outcome<PersonArray>(bytes.Error());
    if (!back || back.Value() != persons) {
        std::abort();
    }
    return 0;
}
