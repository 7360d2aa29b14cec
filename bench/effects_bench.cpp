#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/App.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/SoftwareTarget.h"
#include "engine/particles/ParticleWorld.h"
#include "framework/bus/Msg.h"
#include "framework/effects/CrashBox.h"
#include "framework/effects/EffectTable.h"
#include "framework/effects/Firework.h"
#include "framework/pools/PoolsMgr.h"

namespace {
// The heaviest moment the games reach: ten cleared lines of block bursts,
// fireworks and a nine-coin flight, all at once over the main window. The
// bursts and the flight go back to their pools by themselves; the firework
// waits for its holder, so the holder here returns the last one first.
Firework* gFirework = nullptr;

void StartHeavyMoment() {
    if (gFirework) PoolsMgr::Reset(gFirework);
    gFirework = nullptr;
    for (int line = 0; line < 10; ++line)
        for (int cell = 0; cell < 10; ++cell) {
            auto* burst = static_cast<CrashBox*>(PoolsMgr::Get(EffectTable::CrashTypeForColor((line + cell) % 8)));
            if (burst) burst->SetValue({90.0f + cell * 60.0f, 300.0f + line * 60.0f});
        }
    if ((gFirework = static_cast<Firework*>(PoolsMgr::Get(PoolType::Firework)))) gFirework->SetValue();
    Msg::PlayLoopBeizer({360, 640}, {600, 80}, [] {}, nullptr, 1.6f, "");
}

engine::EngineConfig config() {
    engine::EngineConfig c;
    c.dataDir = (std::filesystem::temp_directory_path() / "pp-bench-fx").string();
    c.assetsDir = PP_ASSETS_DIR;
    c.seed = 1;
    return c;
}

template <bool Draw>
void HeavyFrames(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::HeadlessHost host(config(), app::Boot);
    host.StepMs(3000);  // past the splash, main window up
    int frame = 0;
    gFirework = nullptr;
    for (auto _ : state) {
        // The first 20 frames of each moment are timed, its heaviest; the
        // rest of it runs untimed until its bursts are back (after a second),
        // so at most one moment's effects are alive at a time and the figure
        // does not depend on how many frames the run takes.
        if (frame++ % 20 == 0) {
            state.PauseTiming();
            if (frame > 1) host.StepFrames(50);
            StartHeavyMoment();
            state.ResumeTiming();
        }
        host.StepFrame(16);
        if constexpr (Draw) host.engine().Draw();
    }
    if (auto* w = engine::ParticleWorld::Current()) {
        state.counters["draw_calls"] = w->lastDrawCalls();
    }
    if (gFirework) PoolsMgr::Reset(gFirework);
    gFirework = nullptr;
}
}  // namespace

// Particle and flight update within the full frame, without drawing.
static void BM_HeavyEffectsFrame(benchmark::State& state) { HeavyFrames<false>(state); }
BENCHMARK(BM_HeavyEffectsFrame)->Unit(benchmark::kMicrosecond);

// The same frame drawn by the software renderer at 720 x 1280.
static void BM_HeavyEffectsFrameDrawn(benchmark::State& state) { HeavyFrames<true>(state); }
BENCHMARK(BM_HeavyEffectsFrameDrawn)->Unit(benchmark::kMillisecond);

// With PP_BENCH_SHOT=file.png: the 20th frame of one moment saved, to compare
// pictures between builds. PP_BENCH_SDL=1 draws it through SDL alone.
static void BM_HeavyEffectsShot(benchmark::State& state) {
    const char* file = std::getenv("PP_BENCH_SHOT");
    if (!file) {
        state.SkipWithError("PP_BENCH_SHOT not set");
        return;
    }
    engine::Log::SetConsoleEnabled(false);
    engine::SetDirectDrawing(std::getenv("PP_BENCH_SDL") == nullptr);
    for (auto _ : state) {
        engine::HeadlessHost host(config(), app::Boot);
        host.StepMs(3000);
        gFirework = nullptr;
        StartHeavyMoment();
        for (int i = 0; i < 20; ++i) {
            host.StepFrame(16);
            host.engine().Draw();
        }
        host.Screenshot(file);
        if (gFirework) PoolsMgr::Reset(gFirework);
        gFirework = nullptr;
    }
    engine::SetDirectDrawing(true);
}
BENCHMARK(BM_HeavyEffectsShot)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
