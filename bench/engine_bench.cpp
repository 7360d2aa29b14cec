#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppDriver.h"
#include "bench/DrawnFrames.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/bus/Msg.h"
#include "gui/GRoot.h"

extern char** environ;

namespace {
engine::EngineConfig config(const std::string& dir) {
    engine::EngineConfig c;
    c.dataDir = (std::filesystem::temp_directory_path() / dir).string();
    c.assetsDir = PP_ASSETS_DIR;
    c.seed = 1;
    return c;
}

int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Whether a tap on the main window's task button would reach it.
bool mainTakesTaps(app::AppDriver& d) {
    auto btn = d.Find("MainWnd/_TaskBtn");
    if (!btn || !gui::GRoot::inst()) return false;
    gui::Vec2 c = btn->LocalToGlobal({btn->width() / 2, btn->height() / 2});
    for (auto* o = gui::GRoot::inst()->HitTest(c).get(); o; o = o->parentRaw())
        if (o == btn.get()) return true;
    return false;
}

// ---- the child runs: a fresh process for each, so that nothing is warm.

// Prints the milliseconds from t0 (the parent's clock before the spawn) to
// the first drawn splash frame, to the main window taking taps, and the game
// seconds that took.
int StartupChild(int64_t t0) {
    engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / ("pp-bench-start-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    double splash = 0, interactive = 0, gameS = 0;
    {
        app::AppDriver d(dir.string(), 1);
        d.host().StepFrame(16);
        d.host().engine().Draw();
        splash = static_cast<double>(nowNs() - t0) / 1e6;
        int frames = 0;
        while (!mainTakesTaps(d) && ++frames < 1000) d.host().StepFrame(16);
        d.host().engine().Draw();
        interactive = static_cast<double>(nowNs() - t0) / 1e6;
        gameS = d.host().gameTimeMs() / 1000;
    }
    std::filesystem::remove_all(dir);
    std::printf("%f %f %f\n", splash, interactive, gameS);
    return 0;
}

// A scripted run of play, drawn every frame: the main window, a dice game
// with a few drops, back to the main window and a coin flight. Prints the
// peak resident memory in KiB.
int PeakChild() {
    engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / ("pp-bench-peak-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        app::AppDriver d(dir.string(), 7);
        auto& h = d.host();
        auto run = [&](double ms) {
            for (double t = 0; t < ms; t += 16) {
                h.StepFrame(16);
                h.engine().Draw();
            }
        };
        engine::SettingsStore::Current().SetInt("_IsGuideA", 1);
        run(3000);
        d.TapPath("MainWnd/_Panel/0");
        run(1000);
        for (int key : {4, 104, 204, 304, 404, 3, 103, 203}) {
            h.PointerDown(360, 1030);
            run(32);
            const float fx = 104 + 128.0f * static_cast<float>(key / 100), fy = 444 + 128.0f * static_cast<float>(key % 100);
            for (int i = 1; i <= 10; ++i) {
                h.PointerMove(360 + (fx - 360) * static_cast<float>(i) / 10, 1030 + (fy - 1030) * static_cast<float>(i) / 10);
                run(16);
            }
            h.PointerUp(fx, fy);
            run(600);
        }
        h.BackKey();
        run(1000);
        d.TapPath("MainWnd/_TaskBtn");
        run(1000);
        h.BackKey();
        run(1000);
        Msg::PlayLoopBeizer({360, 640}, {600, 80}, [] {}, nullptr, 1.6f, "");
        run(2000);
    }
    std::filesystem::remove_all(dir);
    // The peak of this program image (ru_maxrss would carry the spawning
    // benchmark's peak over the exec).
    long kib = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
        std::fclose(f);
    }
    std::printf("%ld\n", kib);
    return 0;
}

// Runs this program again in a child mode and reads the numbers it prints.
std::vector<double> RunChild(const char* mode, int64_t& t0) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    t0 = nowNs();
    std::string t0s = std::to_string(t0);
    char* argv[] = {self.data(), const_cast<char*>(mode), t0s.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, self.c_str(), &fa, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    std::string out;
    char buf[256];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    if (rc != 0) return {};
    int status = 0;
    waitpid(pid, &status, 0);
    std::vector<double> v;
    const char* p = out.c_str();
    char* e = nullptr;
    for (double x = std::strtod(p, &e); e != p; x = std::strtod(p, &e)) {
        v.push_back(x);
        p = e;
    }
    return v;
}
}  // namespace

// One frame of the booted app on the main window (past the splash), without drawing.
static void BM_HeadlessFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::HeadlessHost host(config("pp-bench"), app::Boot);
    host.StepMs(3000);
    for (auto _ : state) host.StepFrame(16);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// One frame of the main window drawn whole to the 720 x 1280 software
// surface, as when something on it changed.
static void BM_MainWindowFrameDrawn(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::HeadlessHost host(config("pp-bench"), app::Boot);
    host.StepMs(3000);
    // Images are rasterised on the first draw: that is start-up, not a frame.
    for (int i = 0; i < 3; ++i) host.engine().Draw();
    bench::DrawnFrames(state, host);
}
BENCHMARK(BM_MainWindowFrameDrawn)->Unit(benchmark::kMillisecond);

// A frame of the main window left alone: what changed is drawn, nothing when
// nothing did ("kept" is the share of frames left as they were).
static void BM_MainWindowIdleFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::HeadlessHost host(config("pp-bench"), app::Boot);
    host.StepMs(3000);
    for (int i = 0; i < 3; ++i) host.engine().Draw();
    int64_t kept0 = host.engine().keptFrames(), frames = 0;
    for (auto _ : state) {
        host.StepFrame(16);
        host.engine().Draw();
        ++frames;
    }
    state.counters["kept"] = frames ? static_cast<double>(host.engine().keptFrames() - kept0) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_MainWindowIdleFrame)->Unit(benchmark::kMillisecond);

// A dialog open over the main window (opened by its button there), one
// frame drawn: 0 the tasks window, 1 the shop, 2 the settings.
static void BM_DialogOverMainFrameDrawn(benchmark::State& state) {
    static const char* kButtons[] = {"MainWnd/_TaskBtn", "MainWnd/_ShopBtn", "MainWnd/_SettingBtn"};
    static const char* kWindows[] = {"TaskWnd", "ShopWnd", "SettingWnd"};
    const auto which = static_cast<size_t>(state.range(0));
    engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / "pp-bench-dialog";
    std::filesystem::remove_all(dir);
    app::AppDriver d(dir.string(), 1);
    d.StepMs(3000);
    d.TapPath(kButtons[which]);
    d.StepMs(1500);
    if (!d.Find(kWindows[which])) {
        state.SkipWithError("the dialog does not open");
        return;
    }
    state.SetLabel(kWindows[which]);
    for (int i = 0; i < 3; ++i) d.host().engine().Draw();
    bench::DrawnFrames(state, d.host());  // drawn, as when the dialog changed
}
BENCHMARK(BM_DialogOverMainFrameDrawn)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// From process start (spawn) to the first drawn splash frame ("splash_ms",
// the fastest run) and to the main window taking taps ("main_ms"), the
// splash's own game time stepped at 16 ms a frame ("game_s").
static void BM_StartupInFreshProcess(benchmark::State& state) {
    double splash = 1e9, main = 1e9, game = 0;
    for (auto _ : state) {
        int64_t t0 = 0;
        auto v = RunChild("--child-startup", t0);
        state.SetIterationTime(static_cast<double>(nowNs() - t0) / 1e9);
        if (v.size() < 3) {
            state.SkipWithError("the start-up run failed");
            return;
        }
        splash = std::min(splash, v[0]);
        main = std::min(main, v[1]);
        game = v[2];
    }
    state.counters["splash_ms"] = splash;
    state.counters["main_ms"] = main;
    state.counters["game_s"] = game;
}
BENCHMARK(BM_StartupInFreshProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Peak resident memory of a scripted run of play in a fresh process.
static void BM_PeakMemoryOfScriptedRun(benchmark::State& state) {
    double kib = 0;
    for (auto _ : state) {
        int64_t t0 = 0;
        auto v = RunChild("--child-peak", t0);
        if (v.empty()) {
            state.SkipWithError("the scripted run failed");
            return;
        }
        kib = v[0];
    }
    state.counters["peak_MiB"] = kib / 1024;
}
BENCHMARK(BM_PeakMemoryOfScriptedRun)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--child-startup") == 0) return StartupChild(std::strtoll(argv[2], nullptr, 10));
    if (argc >= 2 && std::strcmp(argv[1], "--child-peak") == 0) return PeakChild();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
