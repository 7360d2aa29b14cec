#include <benchmark/benchmark.h>

#include "engine/Resources.h"
#include "framework/tables/LoadLocalTable.h"
#include "games/water/model/LevelCheck.h"
#include "games/water/model/LevelsManager.h"

// Checking every shipped level: well-formed, and sorted by the solver with
// the sort replayed under the pour rule.
static void BM_WaterCheckAllLevels(benchmark::State& state) {
    engine::Resources::SetRoot(PP_ASSETS_DIR);
    const std::vector<Levels>* rows = LevelsManager::instance()._GetData();
    if (!rows) {
        state.SkipWithError("levels/lvdata cannot be read");
        return;
    }
    int64_t bad = 0;
    for (auto _ : state) {
        for (const Levels& row : *rows) bad += WaterSort::LevelCheck::Check(row).empty() ? 0 : 1;
    }
    if (bad) state.SkipWithError("some levels fail the check");
    state.counters["levels"] = static_cast<double>(rows->size());
}
BENCHMARK(BM_WaterCheckAllLevels)->Unit(benchmark::kMillisecond);

// Reading and parsing the whole level table from its text.
static void BM_WaterReadLevelTable(benchmark::State& state) {
    engine::Resources::SetRoot(PP_ASSETS_DIR);
    auto text = LoadLocalTable::LoadTable("levels/lvdata");
    if (!text) {
        state.SkipWithError("levels/lvdata cannot be read");
        return;
    }
    for (auto _ : state) {
        auto rows = LoadLocalTable::ProcessText<Levels>(*text, "levels/lvdata");
        for (const Levels& row : *rows) benchmark::DoNotOptimize(row.GetWater().size());
    }
}
BENCHMARK(BM_WaterReadLevelTable)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
