/*
 * Times the mahjong model with no window or host: dealing one large board over and over, and
 * running the whole level set through loading, checks and a deal. Both benchmarks set the resource
 * root before loading level text and seed the random generator with 1 before their timed loop. The
 * first does its file search and board placement untimed, while the second reads files inside the
 * timing.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "games/mahjong/model/LevelCheck.h"
#include "games/mahjong/model/MahjongData.h"
#include "games/mahjong/model/RandomGame.h"

namespace {

// The first shipped normal level with 144 tiles.
std::string Level144() {
    engine::Resources::SetRoot(PP_ASSETS_DIR);
    for (int32_t n = 1; n <= 1800; ++n) {
        auto text = engine::Resources::LoadText(Mahjong::MahjongData::LevelPath(Mahjong::GAME_STATUS::NORMAL, n));
        Mahjong::GameData d;
        // A level that is absent or does not parse is passed over; the text is tested first
        // because it is dereferenced next.
        if (text && d.SetValue(*text) && d._Number == 144) return *text;
    }
    return {};
}

}  // namespace

// One deal of a placed 144-tile board, as at a level start or a shuffle.
static void BM_MahjongDeal144(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const std::string text = Level144();
    if (text.empty()) {
        state.SkipWithError("no 144-tile level");
        return;
    }
    Mahjong::MahjongData data;
    data._gameData.SetValue(text);
    data.Place();
    engine::Random::InitState(1);
    int64_t complete = 0;
    // The same placed board is dealt again each time; 3 successes in 4 iterations would report
    // "complete" as 0.75.
    for (auto _ : state) complete += Mahjong::RandomGame::Random(data) ? 1 : 0;
    state.counters["complete"] = static_cast<double>(complete) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MahjongDeal144)->Unit(benchmark::kMicrosecond);

// Loading, checking and dealing every shipped level.
static void BM_MahjongCheckAllLevels(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Resources::SetRoot(PP_ASSETS_DIR);
    engine::Random::InitState(1);
    const std::pair<Mahjong::GAME_STATUS, int32_t> sets[] = {
        {Mahjong::GAME_STATUS::NORMAL, 1800}, {Mahjong::GAME_STATUS::DAILY, 400}, {Mahjong::GAME_STATUS::GUIDE, 2}};
    for (auto _ : state) {
        int32_t bad = 0;
        for (auto [mode, count] : sets)
            for (int32_t n = 1; n <= count; ++n) {
                auto text = engine::Resources::LoadText(Mahjong::MahjongData::LevelPath(mode, n));
                // Short-circuiting counts a level once at its first failure, so 1800 + 400 + 2 =
                // 2202 is the highest "bad" can reach.
                if (!text || !Mahjong::LevelCheck::Check(*text).empty() || !Mahjong::LevelCheck::Deals(*text)) ++bad;
            }
        benchmark::DoNotOptimize(bad);
        state.counters["bad"] = bad;
    }
}
BENCHMARK(BM_MahjongCheckAllLevels)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
