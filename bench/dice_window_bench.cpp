#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/AppDriver.h"
#include "engine/Log.h"

namespace {
// Drags the tray's piece onto the board; with a fixed seed, drops on the same
// column soon start merges, so the measured frames include merge animations.
void Drop(engine::HeadlessHost& h, float x) {
    h.PointerDown(360, 1030);
    h.StepFrame();
    h.PointerMove(x, 850);
    h.StepFrame();
    h.PointerMove(x, 700);
    h.StepFrame();
    h.PointerUp(x, 700);
}
}  // namespace

// A full frame of the dice window (logic and software drawing at 720 x 1280)
// while pieces land and merge.
static void BM_DiceWindowFrameDuringMerges(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / "pp-bench-dice";
    std::filesystem::remove_all(dir);
    app::AppDriver d(dir.string(), 7);
    d.StepMs(3000);
    d.TapPath("MainWnd/_Panel/0");
    d.StepMs(1000);
    auto& h = d.host();
    int frame = 0;
    const float columns[] = {104, 232, 360, 488, 616};
    for (auto _ : state) {
        if (frame % 90 == 0) Drop(h, columns[(frame / 90) % 5]);
        ++frame;
        h.StepFrame(16);
        h.engine().Draw();
    }
}
BENCHMARK(BM_DiceWindowFrameDuringMerges)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
