#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/AppDriver.h"
#include "bench/DrawnFrames.h"
#include "engine/Log.h"
#include "games/dormant/GameBtmWnd.h"
#include "gui/GObject.h"

// A drawn frame (logic and software drawing at 720 x 1280) of the level-pack
// bottom bar over the screen beneath it, with its tip counter ticking.
// Argument 0 draws the same screen without the bar, for the bar's own share.
static void BM_GameBtmWndFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / "pp-bench-dormant";
    std::filesystem::remove_all(dir);
    {
        app::AppDriver d(dir.string(), 7);
        d.StepMs(3000);
        GameBtmWnd* w = state.range(0) ? GameBtmWnd::Instance() : nullptr;
        if (w) w->SetTitle("Forest-3");
        auto& h = d.host();
        bench::DrawnFrames(state, h);
        if (w) w->Close();
        d.StepMs(50);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameBtmWndFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
