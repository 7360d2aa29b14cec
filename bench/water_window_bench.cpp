#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/AppDriver.h"
#include "bench/DrawnFrames.h"
#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/water/DefinePanel.h"
#include "games/water/DefineUI.h"
#include "games/water/GameEventListen.h"
#include "games/water/GameWnd.h"
#include "games/water/Guide.h"
#include "games/water/model/GameParams.h"
#include "gui/GRoot.h"

namespace {
// Starts two pours between idle bottles of the board, when two legal ones exist.
int StartTwoPours(WaterSort::DefinePanel& p) {
    int started = 0;
    for (size_t a = 0; a < p._Defines.size() && started < 2; ++a) {
        WaterSort::DefineUI* s = p._Defines[a];
        if (s->_Poureding != 0 || s->TopWater() == 0) continue;
        for (size_t b = 0; b < p._Defines.size(); ++b) {
            WaterSort::DefineUI* t = p._Defines[b];
            if (b == a || t->_Poureding != 0 || !s->CanPour(t)) continue;
            const Vector2 sa = s->_TouchXY(), tb = t->_TouchXY();
            p.TapAt(sa);
            p.TapAt(tb);
            ++started;
            break;
        }
    }
    return started;
}
// The app on a fresh data folder, in the water game at level lv past its tutorial.
std::unique_ptr<app::AppDriver> OpenLevel(const std::filesystem::path& dir, int32_t lv) {
    engine::Log::SetConsoleEnabled(false);
    std::filesystem::remove_all(dir);
    auto d = std::make_unique<app::AppDriver>(dir.string(), 7);
    d->StepMs(3000);
    PlayerPrefsMgr::SetInt(WaterSort::Guide::_Key, 1);
    WaterSort::GameParams::_CurLv = lv;
    Msg::Send(MsgID::OpenWaterSort);
    d->StepMs(1000);
    return d;
}
}  // namespace

// A drawn frame of the water window (logic and software drawing at 720 x 1280)
// on the largest board while two pours run at once.
static void BM_WaterWindowFrameTwoPours(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "pp-bench-water";
    auto run = OpenLevel(dir, static_cast<int32_t>(state.range(0)));
    app::AppDriver& d = *run;
    auto* mgr = WaterSort::GameEventListen::_Inst;
    auto& h = d.host();
    int frame = 0;
    int64_t pours = 0;
    for (auto _ : state) {
        // A pour lasts about 1.5 s: restart a pair every 100 frames.
        if (frame % 100 == 0 && mgr && mgr->_GameWnd && mgr->_GameWnd->_DefinePanel) {
            state.PauseTiming();
            // A board sorted or stuck by the pours starts over.
            if (StartTwoPours(*mgr->_GameWnd->_DefinePanel) < 2) {
                Msg::Send(MsgID::WaterRestart);
                h.StepFrame(16);
                StartTwoPours(*mgr->_GameWnd->_DefinePanel);
            }
            state.ResumeTiming();
            pours += 2;
        }
        ++frame;
        bench::DrawnFrame(h);
    }
    state.counters["bottles"] = mgr && mgr->_Ctrl ? mgr->_Ctrl->_Group._Count() : 0;
    state.counters["pours"] = static_cast<double>(pours);
    run.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WaterWindowFrameTwoPours)->Arg(1801)->Unit(benchmark::kMillisecond);

// For comparison: a drawn frame of the same board at rest.
static void BM_WaterWindowFrameAtRest(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "pp-bench-water-rest";
    auto run = OpenLevel(dir, static_cast<int32_t>(state.range(0)));
    app::AppDriver& d = *run;
    auto& h = d.host();
    bench::DrawnFrames(state, h);
    run.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WaterWindowFrameAtRest)->Arg(1801)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
