// The working tables and each layout on generated families, from a person in the middle of
// the file (the generator writes generation after generation).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "layout/document_data.h"
#include "layout/graph_layout.h"

namespace {

class BenchDocument : public CVelkaroDocData {};

// Imports each generated family once per benchmark process.
BenchDocument* Family(benchmark::State& state, std::int64_t persons) {
    static std::map<std::int64_t, std::unique_ptr<BenchDocument>> families;
    auto& slot = families[persons];
    if (!slot) {
        const char* folder = std::getenv("VELKARO_BENCH_DATA");
        const std::string path = std::string(folder ? folder : "build/bench-data") + "/family_" +
                                 std::to_string(persons) + ".ged";
        auto document = std::make_unique<BenchDocument>();
        GedcomImportSummary summary;
        std::string error;
        if (!document->ImportGedcomFile(path, summary, error)) {
            state.SkipWithError(error.c_str());
            return nullptr;
        }
        slot = std::move(document);
    }
    return slot.get();
}

void BM_WorkingTables(benchmark::State& state) {
    BenchDocument* document = Family(state, state.range(0));
    if (!document) {
        return;
    }
    CSpouseMap spouses;
    CFamilyTables families;
    for (auto _ : state) {
        spouses.Rebuild(document->m_persons);
        families.Rebuild(document->m_persons);
        benchmark::DoNotOptimize(families.ChildList().data());
    }
}

void BM_Layout(benchmark::State& state) {
    BenchDocument* document = Family(state, state.range(0));
    if (!document) {
        return;
    }
    C3DFilterDialogValue& settings = document->m_settings;
    settings.m_nGraphType = static_cast<int>(state.range(1));
    settings.m_nGenerationsAbove = static_cast<int>(state.range(2));
    settings.m_nGenerationsBelow = static_cast<int>(state.range(2));
    settings.m_strStartPerson = "        " + std::to_string(state.range(0) / 2);
    std::size_t placed = 0;
    bool cut = false;
    for (auto _ : state) {
        CGraphLayout layout(*document);
        layout.Run();
        placed = document->m_graphPersons.size();
        cut = layout.WasCut();
    }
    state.counters["placed"] = static_cast<double>(placed);
    state.counters["cut"] = cut ? 1 : 0;
    state.counters["time_per_placed"] = benchmark::Counter(
        static_cast<double>(placed) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_WorkingTables)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
// Arguments: persons, graph type (1 ancestor, 2 descendant, 3 bloodline), generations.
BENCHMARK(BM_Layout)
    ->ArgsProduct({{100000, 1000000}, {1, 2, 3}, {10, 999}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
