// Any family and any settings through every layout: no crash, no hang, no reading past the
// person array, and never more placed persons than the limit.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

#include "layout/graph_layout.h"

namespace {

constexpr std::size_t kMaxPlaced = 20000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    PersonArray persons;
    C3DFilterDialogValue settings;
    settings.m_nGraphType = input.ConsumeIntegralInRange(0, 3);
    settings.m_nPedigree = input.ConsumeIntegralInRange(0, 1);
    settings.m_nGenerationsAbove = input.ConsumeIntegralInRange(0, 999);
    settings.m_nGenerationsBelow = input.ConsumeIntegralInRange(0, 999);
    const int start = input.ConsumeIntegralInRange(-2, 40);
    settings.m_strStartPerson = "x        " + std::to_string(start);
    static const char* const kSexes[] = {"M", "F", " ", "MF"};
    while (input.remaining_bytes() > 0 && persons.size() < 64) {
        CPerson person;
        person.m_number = input.ConsumeBool() ? static_cast<std::int32_t>(persons.size())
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
        persons.push_back(person);
    }
    const Graph graph = GraphLayout(persons, settings, kMaxPlaced).Run();
    if (graph.persons.size() > kMaxPlaced || graph.relationships.size() > 3 * kMaxPlaced) {
        std::abort();
    }
    return 0;
}
