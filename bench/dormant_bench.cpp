#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/AppDriver.h"
#include "engine/Log.h"
#include "games/dormant/GameBtmWnd.h"
#include "gui/GObject.h"

// A drawn frame (logic and software drawing at 720 x 1280) of the level-pack
// bottom bar over the screen beneath it, with its tip counter ticking.
static void BM_GameBtmWndFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / "pp-bench-dormant";
    std::filesystem::remove_all(dir);
    {
        app::AppDriver d(dir.string(), 7);
        d.StepMs(3000);
        GameBtmWnd* w = GameBtmWnd::Instance();
        w->SetTitle("Forest-3");
        auto& h = d.host();
        for (auto _ : state) {
            h.StepFrame(16);
            h.engine().Draw();
        }
        w->Close();
        d.StepMs(50);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameBtmWndFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
