#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/AppDriver.h"
#include "bench/DrawnFrames.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/bus/Msg.h"

namespace {

// The dice game open on a fresh data folder, the first tutorial done unless
// `tutorial` (then its first step is on screen).
std::unique_ptr<app::AppDriver> Dice(bool tutorial) {
    engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / "pp-bench-dice-side";
    std::filesystem::remove_all(dir);
    auto d = std::make_unique<app::AppDriver>(dir.string(), 7);
    d->StepMs(3000);
    if (!tutorial) engine::SettingsStore::Current().SetInt("_IsGuideA", 1);
    d->TapPath("MainWnd/_Panel/0");
    d->StepMs(2500);
    return d;
}

// Drawn frames (logic and software drawing at 720 x 1280) with `open` sent
// again every `every` frames, so the window stays on screen.
void Frames(benchmark::State& state, app::AppDriver& d, int every, const std::function<void()>& open) {
    open();
    d.StepMs(500);
    auto& h = d.host();
    int frame = 0;
    for (auto _ : state) {
        if (every > 0 && ++frame % every == 0) open();
        bench::DrawnFrame(h);
    }
}

}  // namespace

// The dice window alone, to set the figures below against.
static void BM_DiceBoardOnlyFrame(benchmark::State& state) {
    auto d = Dice(false);
    d->StepMs(2500);
    Frames(state, *d, 0, [] {});
}
BENCHMARK(BM_DiceBoardOnlyFrame)->Unit(benchmark::kMillisecond);

// The first tutorial's first step: hand, arrow, tap hint, goal text, dimmed cells.
static void BM_DiceTutorialFrame(benchmark::State& state) {
    auto d = Dice(true);
    Frames(state, *d, 0, [] {});
}
BENCHMARK(BM_DiceTutorialFrame)->Unit(benchmark::kMillisecond);

// The start window over the board, sent again before it closes.
static void BM_DiceStartWindowFrame(benchmark::State& state) {
    auto d = Dice(false);
    Frames(state, *d, 100, [] { Msg::Send(MsgID::DiceStartEffectWnd); });
}
BENCHMARK(BM_DiceStartWindowFrame)->Unit(benchmark::kMillisecond);

static void BM_DiceShuffleShopFrame(benchmark::State& state) {
    auto d = Dice(false);
    Frames(state, *d, 0, [] { Msg::Send(MsgID::OpenShuffleShop, 800, 0, [] {}); });
}
BENCHMARK(BM_DiceShuffleShopFrame)->Unit(benchmark::kMillisecond);

static void BM_DiceReplayWindowFrame(benchmark::State& state) {
    auto d = Dice(false);
    Frames(state, *d, 0, [] { Msg::Send(MsgID::OpenReplayWnd); });
}
BENCHMARK(BM_DiceReplayWindowFrame)->Unit(benchmark::kMillisecond);

static void BM_DiceMaskWindowFrame(benchmark::State& state) {
    auto d = Dice(false);
    Frames(state, *d, 0, [] { Msg::Send(MsgID::DiceMaskOpen, 0, 0, [] {}); });
}
BENCHMARK(BM_DiceMaskWindowFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
