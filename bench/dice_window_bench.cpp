#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/AppDriver.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/bus/Msg.h"
#include "shell/testing/BusProbe.h"

namespace {
// Drags the tray's piece so that its first slot ends over a board cell
// (key = column * 100 + row), as a player's finger does; a pair is held by
// its middle, half a cell (dx, dy) past its first slot.
void DragTo(engine::HeadlessHost& h, int key, float dx, float dy) {
    const float fx = 104 + 128.0f * static_cast<float>(key / 100) + dx, fy = 294 + 128.0f * static_cast<float>(key % 100) + 150 + dy;
    h.PointerDown(360, 1030);
    h.StepFrames(2);
    for (int i = 1; i <= 10; ++i) {
        h.PointerMove(360 + (fx - 360) * static_cast<float>(i) / 10, 1030 + (fy - 1030) * static_cast<float>(i) / 10);
        h.StepFrames(1);
    }
    h.PointerUp(fx, fy);
}

// Cells tried in turn: a piece that does not fit where it is dropped goes
// back to the tray and the next cell is tried, so the board fills up and
// neighbouring equal dice merge; after a pass a new game starts.
const int kCells[] = {4, 104, 204, 304, 404, 3, 103, 203, 303, 403, 2, 102, 202, 302, 402,
                      1, 101, 201, 301, 401, 0, 100, 200, 300, 400};
}  // namespace

// A full frame of the dice window (logic and software drawing at 720 x 1280)
// while pieces land and merge: a drop every 40 frames (the counters: drops
// tried and merges made in the measured run).
template <bool Whole>
static void DiceFrames(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / "pp-bench-dice";
    std::filesystem::remove_all(dir);
    app::AppDriver d(dir.string(), 7);
    engine::SettingsStore::Current().SetInt("_IsGuideA", 1);  // past the first lesson
    d.StepMs(3000);
    d.TapPath("MainWnd/_Panel/0");
    d.StepMs(1000);
    BusProbe probe{MsgID::PlayClipSound};
    auto& h = d.host();
    int frame = 0, drops = 0, cell = 0;
    for (auto _ : state) {
        if (frame % 40 == 0) {
            // After a pass over every cell the board is full: a new game.
            if (cell > 0 && cell % 75 == 0) {
                Msg::Send(MsgID::DiceRestart);
                h.StepFrames(30);
            }
            // Each cell as for a single, a lying and a standing pair in turn.
            static const float kOffsets[3][2] = {{0, 0}, {64, 0}, {0, 64}};
            DragTo(h, kCells[(cell / 3) % 25], kOffsets[cell % 3][0], kOffsets[cell % 3][1]);
            ++cell;
            ++drops;
        }
        ++frame;
        h.StepFrame(16);
        if (Whole) h.engine().InvalidateFrame();
        h.engine().Draw();
    }
    int merges = 0;
    for (auto& s : probe.Of(MsgID::PlayClipSound))
        if (s == "骰子-骰子合成") ++merges;
    // Drops include the tries a piece does not fit (it goes back to the tray).
    state.counters["drops"] = drops;
    state.counters["merges"] = merges;
}
// As the player's frames go: a frame in which nothing moved is not drawn.
static void BM_DiceWindowFrameDuringMerges(benchmark::State& state) { DiceFrames<false>(state); }
BENCHMARK(BM_DiceWindowFrameDuringMerges)->Unit(benchmark::kMillisecond);

// Every frame drawn whole, as when something on it changed.
static void BM_DiceWindowFrameDrawnWhole(benchmark::State& state) { DiceFrames<true>(state); }
BENCHMARK(BM_DiceWindowFrameDrawnWhole)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
