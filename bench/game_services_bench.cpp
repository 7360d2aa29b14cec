#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/AppDriver.h"
#include "bench/DrawnFrames.h"
#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "gui/GObject.h"
#include "phone/gameservices/GameServices.h"
#include "services/ranking/GameServicesIds.h"

namespace {
// The app on its main window, signed in to the game services.
std::unique_ptr<app::AppDriver> Boot(const char* name) {
    engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    auto d = std::make_unique<app::AppDriver>(dir.string(), 7);
    // The services answer for the previous run until this one's start them again.
    auto ready = [&] {
        auto main = d->Find("MainWnd");
        return main && main->visible() && phone::GameServices::Get().authenticated();
    };
    for (int i = 0; i < 40 && !ready(); ++i) d->StepMs(200);
    return d;
}
}  // namespace

// For comparison: a drawn frame of the main window alone.
static void BM_MainWindowFrame(benchmark::State& state) {
    auto d = Boot("pp-bench-main");
    auto& h = d->host();
    bench::DrawnFrames(state, h);
}
BENCHMARK(BM_MainWindowFrame)->Unit(benchmark::kMillisecond);

// A drawn frame (logic and software drawing at 720 x 1280) of the achievement
// window over the main window.
static void BM_AchievementWindowFrame(benchmark::State& state) {
    auto d = Boot("pp-bench-chengjiu");
    d->TapPath("MainWnd/_ChengjiuBtn");
    d->StepMs(800);
    auto& h = d->host();
    bench::DrawnFrames(state, h);
}
BENCHMARK(BM_AchievementWindowFrame)->Unit(benchmark::kMillisecond);

// A drawn frame while the achievement toast plays over the main window (shown again every 2.7 s).
static void BM_AchievementToastFrame(benchmark::State& state) {
    auto d = Boot("pp-bench-toast");
    auto& h = d->host();
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 170 == 0) Msg::Send(MsgID::ShowScoreTip, 12);
        bench::DrawnFrame(h);
    }
}
BENCHMARK(BM_AchievementToastFrame)->Unit(benchmark::kMillisecond);

// A drawn frame of the platform's leaderboard screen over the main window.
static void BM_LeaderboardOverlayFrame(benchmark::State& state) {
    auto d = Boot("pp-bench-phb");
    Msg::Send(MsgID::ReportScore, GameServicesIds::BoardId(GameServicesIds::DiceBest), int64_t{900});
    d->TapPath("MainWnd/_LvBtn");
    d->StepMs(200);
    auto& h = d->host();
    bench::DrawnFrames(state, h);
}
BENCHMARK(BM_LeaderboardOverlayFrame)->Unit(benchmark::kMillisecond);

// A drawn frame of the game's own leaderboard window over the main window.
static void BM_PhbWndFrame(benchmark::State& state) {
    auto d = Boot("pp-bench-phbwnd");
    Msg::Send(MsgID::OpenPhb);
    d->StepMs(400);
    auto& h = d->host();
    bench::DrawnFrames(state, h);
}
BENCHMARK(BM_PhbWndFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
