#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/App.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/MessagerBase.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgResults.h"

namespace {
struct Quiet : MessagerBase {};
struct Answering : MessagerBase {
    Answering() {
        Bind(MsgID::GetCoin, [](IMsg*) -> IMsgRst* { return MsgRstInt::Get(100); });
    }
};
}  // namespace

// One send through a bus of 41 messagers, the last of which answers; the
// results are released once per 16 sends, as a tick would.
static void BM_SendThroughFullBus(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    MessageCenter bus;
    std::vector<std::unique_ptr<MessagerBase>> messagers;
    for (int i = 0; i < 40; ++i) messagers.push_back(std::make_unique<Quiet>());
    messagers.push_back(std::make_unique<Answering>());
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Msg::Send(MsgID::GetCoin));
        if (++n % 16 == 0) bus.OnUpdate(16);
    }
}
BENCHMARK(BM_SendThroughFullBus);

// A frame of the booted app once the main window is up: the clock's tick to
// every manager built so far, the windows and the toolkit, without drawing.
static void BM_RegistryTickOfTheApp(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig c;
    c.dataDir = (std::filesystem::temp_directory_path() / "pp-bench-fw").string();
    c.assetsDir = PP_ASSETS_DIR;
    c.seed = 1;
    engine::HeadlessHost host(c, app::Boot);
    host.StepMs(3000);  // past the splash
    for (auto _ : state) host.StepFrame(16);
}
BENCHMARK(BM_RegistryTickOfTheApp);

BENCHMARK_MAIN();
