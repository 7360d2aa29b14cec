#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/App.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"

namespace {
engine::EngineConfig config() {
    engine::EngineConfig c;
    c.dataDir = (std::filesystem::temp_directory_path() / "pp-bench").string();
    c.seed = 1;
    return c;
}
}  // namespace

// One headless frame of the booted app, without drawing.
static void BM_HeadlessFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::HeadlessHost host(config(), app::Boot);
    for (auto _ : state) host.StepFrame(16);
}
BENCHMARK(BM_HeadlessFrame);

// One headless frame drawn to the offscreen surface.
static void BM_HeadlessFrameDrawn(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::HeadlessHost host(config(), app::Boot);
    for (auto _ : state) {
        host.StepFrame(16);
        host.engine().Draw();
    }
}
BENCHMARK(BM_HeadlessFrameDrawn);

// From nothing to the first frame stepped.
static void BM_StartupToFirstFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        engine::HeadlessHost host(config(), app::Boot);
        host.StepFrame(16);
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
