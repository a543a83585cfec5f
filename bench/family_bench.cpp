// Import, save and load of generated families (see `./dev bench`), against the time a plain
// std::getline loop takes to read the same GEDCOM file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "family/family_data.h"

namespace {

// With VELKARO_BENCH_DATA unset, 10000 and ".ged" give build/bench-data/family_10000.ged, relative
// to the working directory.
std::string DataFile(std::int64_t persons, const char* extension) {
    const char* folder = std::getenv("VELKARO_BENCH_DATA");
    return std::string(folder ? folder : "build/bench-data") + "/family_" +
           std::to_string(persons) + extension;
}

// On failure the error is already recorded in the state, so callers only have to return.
bool ImportFamily(benchmark::State& state, FamilyData& family) {
    GedcomImportSummary summary;
    if (const auto imported = family.ImportGedcomFile(DataFile(state.range(0), ".ged"), summary);
        !imported) {
        state.SkipWithError(imported.Error().Text().c_str());
        return false;
    }
    return true;
}

void BM_GetlineBaseline(benchmark::State& state) {
    const std::string path = DataFile(state.range(0), ".ged");
    for (auto _ : state) {
        // Opened anew for each iteration, so every pass reads from the first line and the opening
        // is timed too.
        std::ifstream in(path);
        if (!in) {
            state.SkipWithError(("cannot open " + path).c_str());
            return;
        }
        std::string line;
        std::size_t lines = 0;
        while (std::getline(in, line)) {
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
}

void BM_Import(benchmark::State& state) {
    for (auto _ : state) {
        // On the heap so that reset() below can free the persons while the timer is paused; a
        // plain local would be destroyed at the end of the iteration, with the timer running
        // again.
        auto family = std::make_unique<FamilyData>();
        if (!ImportFamily(state, *family)) {
            return;
        }
        benchmark::DoNotOptimize(family->m_persons.data());
        state.PauseTiming();  // freeing the persons is not part of the import
        family.reset();
        state.ResumeTiming();
    }
}

void BM_Save(benchmark::State& state) {
    // Imported once, before the loop starts the timer, so only SaveFile is measured; every
    // iteration saves to the same path.
    FamilyData family;
    if (!ImportFamily(state, family)) {
        return;
    }
    const std::string path = DataFile(state.range(0), ".velk");
    for (auto _ : state) {
        if (const Outcome<> saved = family.SaveFile(path); !saved) {
            state.SkipWithError(saved.Error().Text().c_str());
            return;
        }
    }
}

void BM_Load(benchmark::State& state) {
    const std::string path = DataFile(state.range(0), ".velk");
    {
        // Writes the .velk file itself, so this benchmark can run without BM_Save. The block ends
        // the imported family's life before the timed loads begin.
        FamilyData family;
        if (!ImportFamily(state, family)) {
            return;
        }
        if (const Outcome<> saved = family.SaveFile(path); !saved) {
            state.SkipWithError(saved.Error().Text().c_str());
            return;
        }
    }
    for (auto _ : state) {
        auto family = std::make_unique<FamilyData>();
        if (const auto loaded = family->LoadFile(path); !loaded) {
            // SkipWithError does not leave a range-based loop by itself, so the return has to
            // follow it.
            state.SkipWithError(loaded.Error().Text().c_str());
            return;
        }
        benchmark::DoNotOptimize(family->m_persons.data());
        state.PauseTiming();
        family.reset();
        state.ResumeTiming();
    }
}

// Each size needs its family_<size>.ged in the data folder, for instance family_100000.ged.
constexpr std::int64_t kSizes[] = {10000, 100000, 1000000};

// Each size reaches a benchmark as state.range(0).
void Sizes(benchmark::internal::Benchmark* b) {
    for (const std::int64_t n : kSizes) {
        b->Arg(n);
    }
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_GetlineBaseline)->Apply(Sizes);
BENCHMARK(BM_Import)->Apply(Sizes);
BENCHMARK(BM_Save)->Apply(Sizes);
BENCHMARK(BM_Load)->Apply(Sizes);

}  // namespace
