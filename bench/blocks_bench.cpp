#include <benchmark/benchmark.h>

#include "engine/Random.h"
#include "games/blocks/model/ElsAddOneCtrl.h"
#include "games/blocks/model/ElsBoard.h"
#include "games/blocks/model/ElsGroupBase.h"
#include "games/blocks/model/ElsGroupPool.h"
#include "games/blocks/model/ElsRandom.h"

namespace {

// Full except isolated holes: no dealt shape fits, so every test scans the
// whole board for every piece.
ElsBoard Holes() {
    ElsBoard b;
    for (int32_t x = 0; x < 10; ++x)
        for (int32_t y = 0; y < 10; ++y)
            if ((x + y) % 2 == 1) b.At(x, y)._Status = ElsStatus::FILL;
    return b;
}

}  // namespace

// One weighted draw at a late score (all twenty shapes in the lottery).
static void BM_BlocksDraw(benchmark::State& state) {
    engine::Random::InitState(1);
    ElsGroupPool pool;
    ElsRandom random(pool);
    for (auto _ : state) {
        ElsGroupBase* p = random.Random(40000);
        benchmark::DoNotOptimize(p);
        pool.Put(p);
    }
}
BENCHMARK(BM_BlocksDraw);

// A deal on a board where nothing fits: three pieces and 200 redraws.
static void BM_BlocksWorstDeal(benchmark::State& state) {
    engine::Random::InitState(1);
    const ElsBoard board = Holes();
    ElsGroupPool pool;
    ElsAddOneCtrl tray(pool);
    for (auto _ : state) {
        tray.Reset(3);
        benchmark::DoNotOptimize(tray.RefashButtom(-1, board, 40000));
    }
}
BENCHMARK(BM_BlocksWorstDeal);

// The no-move test with four stuck pieces of five cells.
static void BM_BlocksNoMoveTest(benchmark::State& state) {
    const ElsBoard board = Holes();
    ElsGroupPool pool;
    ElsAddOneCtrl tray(pool);
    for (int32_t slot = 0; slot < 4; ++slot) tray._Groups[slot] = pool.Get(15 + slot);
    for (auto _ : state) benchmark::DoNotOptimize(tray.GameOver(board, false, true));
}
BENCHMARK(BM_BlocksNoMoveTest);

BENCHMARK_MAIN();
