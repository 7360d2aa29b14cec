#include <benchmark/benchmark.h>

#include "games/dice/model/DiceBoard.h"
#include "games/dice/model/MergeChain.h"

namespace {

// A staircase of pairs that one 1 turns into a five-step cascade.
Dice::DiceBoard Staircase() {
    Dice::DiceBoard b;
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 2; ++x) b.SetValue(Dice::DiceBoard::Key(x, y), y + 1, Dice::SUPER_DICE::NONE, 0.0f);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 3; x < 5; ++x)
            b.SetValue(Dice::DiceBoard::Key(x, y), 1 + (x + 2 * y) % 5, Dice::SUPER_DICE::NONE, 0.0f);
    b.SetValue(200, 1, Dice::SUPER_DICE::NONE, 1.0f);
    return b;
}

}  // namespace

// Every step of a long chain, from the drop to the step that finds nothing.
static void BM_DiceLongChain(benchmark::State& state) {
    const Dice::DiceBoard start = Staircase();
    for (auto _ : state) {
        Dice::DiceBoard b = start;
        Dice::MergeChain chain;
        bool continuing = false;
        float now = 1.0f;
        while (chain.Loop(b, continuing, now)._Merged) {
            continuing = true;
            now += 0.5f;
        }
        benchmark::DoNotOptimize(chain._Index);
    }
}
BENCHMARK(BM_DiceLongChain);

// The board summary the generator reads before every piece.
static void BM_DiceBoardSummary(benchmark::State& state) {
    const Dice::DiceBoard b = Staircase();
    for (auto _ : state) benchmark::DoNotOptimize(b.RefreshGrid());
}
BENCHMARK(BM_DiceBoardSummary);
BENCHMARK_MAIN();
