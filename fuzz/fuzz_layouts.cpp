// Any family and any settings through every layout: no crash, no hang, no reading past the
// person array, and never more placed persons than the limit.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

#include "layout/document_data.h"
#include "layout/graph_layout.h"

namespace {

class FuzzDocument : public VelkaroDocData {};

constexpr std::size_t kMaxPlaced = 20000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    FuzzDocument document;
    C3DFilterDialogValue& settings = document.m_settings;
    settings.m_nGraphType = input.ConsumeIntegralInRange(0, 3);
    settings.m_nPedigree = input.ConsumeIntegralInRange(0, 1);
    settings.m_nGenerationsAbove = input.ConsumeIntegralInRange(0, 999);
    settings.m_nGenerationsBelow = input.ConsumeIntegralInRange(0, 999);
    const int start = input.ConsumeIntegralInRange(-2, 40);
    settings.m_strStartPerson = "x        " + std::to_string(start);
    static const char* const kSexes[] = {"M", "F", " ", "MF"};
    while (input.remaining_bytes() > 0 && document.m_persons.size() < 64) {
        CPerson person;
        person.m_number = input.ConsumeBool() ? static_cast<std::int32_t>(document.m_persons.size())
                                              : input.ConsumeIntegralInRange(-3, 70);
        person.m_gender = kSexes[input.ConsumeIntegralInRange(0, 3)];
        person.m_birthDate = input.ConsumeBool() ? "1900" : " ";
        person.m_childFamily = input.ConsumeIntegralInRange(-2, 12);
        for (std::int32_t& family : person.m_spouseFamily) {
            family = input.ConsumeIntegralInRange(-1, 12);
        }
        // Damaged files hold persons who are children of their own marriage: loops.
        if (input.ConsumeIntegralInRange(0, 7) == 0) {
            person.m_childFamily = person.m_spouseFamily[input.ConsumeIntegralInRange(0, 4)];
        }
        document.m_persons.push_back(person);
    }
    GraphLayout layout(document, kMaxPlaced);
    layout.Run();
    if (document.m_graphPersons.size() > kMaxPlaced ||
        document.m_graphRelationships.size() > 3 * kMaxPlaced) {
        std::abort();
    }
    return 0;
}
