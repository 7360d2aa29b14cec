#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/AppDriver.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/bus/Msg.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/GameCenter.h"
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

// Where each drop lands, in turn: two equal dice wait beside the cell.
struct Setup {
    int target, left, right;
};
const Setup kSetups[] = {{202, 102, 302}, {101, 1, 201}, {303, 203, 403}, {204, 104, 304}, {100, 0, 200}};
}  // namespace

// A full frame of the dice window (logic and software drawing at 720 x 1280)
// while pieces land and merge: a drop every 40 frames, each making a merge of
// three (the counters: drops and merges in the measured run).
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
    int frame = 0, drops = 0;
    for (auto _ : state) {
        if (frame % 40 == 0) {
            // Untimed: a board with two equal dice beside the cell, the same
            // value in hand, and the drag there. The 40 frames after it (the
            // piece landing, the three merging, the score) are timed.
            state.PauseTiming();
            h.StepFrames(60);  // the last merge and the next piece settle
            if (Dice::DiceGame* g = Dice::GameCenter::_Game) {
                const Setup& at = kSetups[drops % 5];
                const int32_t value = 1 + drops % 5;
                g->_Board.Clear();
                g->_Board.SetValue(at.left, value, Dice::SUPER_DICE::NONE, 0);
                g->_Board.SetValue(at.right, value, Dice::SUPER_DICE::NONE, 0);
                Dice::GameCenter::SyncViews();
                DiceInfo& piece = g->_Current(false);
                piece = DiceInfo{};
                piece.single = true;
                piece.a = value;
                Msg::Send(MsgID::DiceRefresh);
                h.StepFrames(2);
                DragTo(h, at.target, 0, 0);
            }
            ++drops;
            state.ResumeTiming();
        }
        ++frame;
        h.StepFrame(16);
        if (Whole) h.engine().InvalidateFrame();
        h.engine().Draw();
    }
    int merges = 0;
    for (auto& s : probe.Of(MsgID::PlayClipSound))
        if (s == "骰子-骰子合成") ++merges;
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
