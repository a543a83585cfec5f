// The working tables and each layout on generated families (the generator writes generation
// after generation).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "kinship/graph_request.h"
#include "layout/document_data.h"
#include "layout/graph_layout.h"

namespace {

// Imports each generated family once per benchmark process.
VelkaroDocData* Family(benchmark::State& state, std::int64_t persons) {
    static std::map<std::int64_t, std::unique_ptr<VelkaroDocData>> families;
    auto& slot = families[persons];
    if (!slot) {
        const char* folder = std::getenv("VELKARO_BENCH_DATA");
        const std::string path = std::string(folder ? folder : "build/bench-data") + "/family_" +
                                 std::to_string(persons) + ".ged";
        auto document = std::make_unique<VelkaroDocData>();
        GedcomImportSummary summary;
        if (const auto imported = document->ImportGedcomFile(path, summary); !imported) {
            state.SkipWithError(imported.Error().Text().c_str());
            return nullptr;
        }
        slot = std::move(document);
    }
    return slot.get();
}

void BM_WorkingTables(benchmark::State& state) {
    VelkaroDocData* document = Family(state, state.range(0));
    if (!document) {
        return;
    }
    SpouseMap spouses;
    FamilyTables families;
    for (auto _ : state) {
        spouses.Rebuild(document->m_persons);
        families.Rebuild(document->m_persons);
        benchmark::DoNotOptimize(families.ChildList().data());
    }
}

void BM_Layout(benchmark::State& state) {
    VelkaroDocData* document = Family(state, state.range(0));
    if (!document) {
        return;
    }
    C3DFilterDialogValue& settings = document->m_settings;
    settings.m_nGraphType = static_cast<int>(state.range(1));
    settings.m_nGenerationsAbove = static_cast<int>(state.range(2));
    settings.m_nGenerationsBelow = static_cast<int>(state.range(2));
    // Ancestors are laid out from late in the file, descendants from early, bloodlines from
    // the middle: from there on, the first person with parents and a family.
    const std::size_t count = document->m_persons.size();
    std::size_t start = GraphTypeOf(settings) == GraphType::Ancestor     ? count * 9 / 10
                        : GraphTypeOf(settings) == GraphType::Descendant ? count / 10
                                                                         : count / 2;
    while (start + 1 < document->m_persons.size() &&
           (document->m_persons[start].m_childFamily == 0 ||
            document->m_persons[start].m_spouseFamily[0] == 0)) {
        ++start;
    }
    settings.m_strStartPerson = "        " + std::to_string(start);
    std::size_t placed = 0;
    bool cut = false;
    for (auto _ : state) {
        const Graph layout = GraphLayout(document->m_persons, document->m_settings).Run();
        placed = layout.persons.size();
        cut = layout.cut;
    }
    state.counters["placed"] = static_cast<double>(placed);
    state.counters["cut"] = cut ? 1 : 0;
    state.counters["time_per_placed"] =
        benchmark::Counter(static_cast<double>(placed) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_WorkingTables)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
// Arguments: persons, graph type (1 ancestor, 2 descendant, 3 bloodline), generations.
BENCHMARK(BM_Layout)
    ->ArgsProduct({{100000, 1000000}, {1, 2, 3}, {10, 999}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A full pedigree: person 0, its two parents, their four parents and so on, `depth`
// generations up; the ancestor layout places 2^(depth+1) - 1 persons.
void BM_FullPedigree(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    VelkaroDocData document;
    const std::int32_t persons = (1 << (depth + 1)) - 1;
    document.m_persons.resize(static_cast<std::size_t>(persons));
    for (std::int32_t i = 0; i < persons; ++i) {
        CPerson& person = document.m_persons[static_cast<std::size_t>(i)];
        person.m_number = i;
        person.m_firstName = "Given";
        person.m_lastName = "Surname";
        person.m_gender = i % 2 == 1 ? "M" : "F";
        person.m_birthDate = "1900/01/01";
        person.m_deathDate = " ";
        // Person i is a child of family i + 1, whose parents are 2i + 1 and 2i + 2.
        person.m_childFamily = 2 * i + 1 < persons ? i + 1 : 0;
        person.m_spouseFamily[0] = i > 0 ? (i - 1) / 2 + 1 : 0;
    }
    document.m_settings.m_nGraphType = GraphTypeNumber(GraphType::Ancestor);
    document.m_settings.m_nGenerationsAbove = depth;
    document.m_settings.m_strStartPerson = "        0";
    for (auto _ : state) {
        document.SetGraph(GraphLayout(document.m_persons, document.m_settings).Run());
    }
    state.counters["placed"] = static_cast<double>(document.m_graphPersons.size());
    state.counters["time_per_placed"] =
        benchmark::Counter(static_cast<double>(document.m_graphPersons.size()) *
                               static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_FullPedigree)->Arg(12)->Arg(15)->Arg(18)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Years along the height: the same graphs laid out in generations (0) and in time (1), the
// time graph's estimates and heights included; royal92's bloodline 20/20 (891,502 cards of
// 1,665 persons) and a bloodline of the generated family of 1,000,000 cut at 100,000 cards.
void BM_TimeLayout(benchmark::State& state) {
    static VelkaroDocData royals;
    const bool royal = state.range(0) == 0;
    VelkaroDocData* document = nullptr;
    if (royal) {
        if (royals.m_persons.empty()) {
            GedcomImportSummary summary;
            if (const auto imported = royals.ImportGedcomFile(
                    std::string(VELKARO_TEST_DATA) + "/royal92.ged", summary);
                !imported) {
                state.SkipWithError(imported.Error().Text().c_str());
                return;
            }
        }
        document = &royals;
    } else {
        document = Family(state, 1000000);
        if (!document) {
            return;
        }
    }
    GraphRequest request;
    request.persons = &document->m_persons;
    request.lives = document->m_lifeEvents;
    request.settings.m_nGraphType = GraphTypeNumber(GraphType::Bloodline);
    request.settings.m_nGenerationsAbove = royal ? 20 : 999;
    request.settings.m_nGenerationsBelow = royal ? 20 : 999;
    request.settings.m_years = state.range(1) != 0;
    request.startPerson = royal ? 0 : static_cast<std::int32_t>(document->m_persons.size() / 2);
    request.maxPlacedPersons = royal ? GraphLayout::kDefaultMaxPlacedPersons : 100000;
    std::size_t cards = 0;
    for (auto _ : state) {
        const std::shared_ptr<const Graph> graph = LayOutGraph(request);
        cards = graph->persons.size();
    }
    state.counters["cards"] = static_cast<double>(cards);
}

// Arguments: the graph (0 royal92 20/20, 1 the 100,000 cards of 1,000,000), years off or on.
BENCHMARK(BM_TimeLayout)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
