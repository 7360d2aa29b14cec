// Costs of what a newcomer meets: fitting and bidi layout of labels, and
// drawn frames of the consent card, the tool window and the result window
// (720 x 1280, software renderer).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppDriver.h"
#include "bench/DrawnFrames.h"
#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "gui/GRoot.h"
#include "gui/GTextField.h"
#include "phone/ads/AdSimulator.h"

namespace {
std::unique_ptr<app::AppDriver> boot(const char* name) {
    engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    auto d = std::make_unique<app::AppDriver>(dir.string(), 7);
    d->StepMs(3000);
    return d;
}

void frames(benchmark::State& state, app::AppDriver& d) { bench::DrawnFrames(state, d.host()); }
}  // namespace

// Laying a label out again: right-to-left with numbers, and a long Russian
// word that must shrink, alternately (the text changes every time).
static void BM_LabelFitAndBidiLayout(benchmark::State& state) {
    auto d = boot("pp-bench-fit");
    auto t = std::make_shared<gui::GTextField>();
    t->SetAutoSize(gui::AutoSizeType::None);
    t->SetSize(260, 60);
    t->SetFontSize(34);
    gui::GRoot::inst()->AddChild(t);
    int n = 0;
    for (auto _ : state) {
        ++n;
        t->SetText((n & 1) ? "استلام x" + std::to_string(n % 10) : "Конфиденциальность " + std::to_string(n % 10));
        benchmark::DoNotOptimize(t->shrink());
    }
}
BENCHMARK(BM_LabelFitAndBidiLayout)->Unit(benchmark::kMicrosecond);

static void BM_ConsentCardFrame(benchmark::State& state) {
    auto d = boot("pp-bench-consent");
    phone::AdSimulator::Get().overlay().AskConsent([](const std::string&) {});
    d->StepFrames(2);
    frames(state, *d);
}
BENCHMARK(BM_ConsentCardFrame)->Unit(benchmark::kMillisecond);

static void BM_DiceToolWindowFrame(benchmark::State& state) {
    auto d = boot("pp-bench-tools");
    d->TapPath("MainWnd/_Panel/0");
    d->StepMs(1000);
    Msg::Send(MsgID::OpenDiceTool);
    d->StepMs(800);
    frames(state, *d);
}
BENCHMARK(BM_DiceToolWindowFrame)->Unit(benchmark::kMillisecond);

static void BM_DiceResultWindowFrame(benchmark::State& state) {
    auto d = boot("pp-bench-result");
    d->TapPath("MainWnd/_Panel/0");
    d->StepMs(1000);
    Msg::Send(MsgID::OpenDiceResultWnd, 0, 0, [] {});
    d->StepMs(3000);
    frames(state, *d);
}
BENCHMARK(BM_DiceResultWindowFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
