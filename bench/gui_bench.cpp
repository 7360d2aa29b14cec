// Layout and drawing costs of the UI toolkit, headless at 720 x 1280.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/SoftwareTarget.h"
#include "gui/DrawContext.h"
#include "gui/GGraph.h"
#include "gui/GList.h"
#include "gui/GRoot.h"
#include "gui/GTextField.h"
#include "gui/ScrollPane.h"
#include "gui/UIPackage.h"

namespace {

std::unique_ptr<engine::HeadlessHost> makeHost() {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig cfg;
    cfg.assetsDir = PP_ASSETS_DIR;
    cfg.dataDir = (std::filesystem::temp_directory_path() / "gui_bench").string();
    auto host = std::make_unique<engine::HeadlessHost>(cfg);
    gui::GRoot::Attach(host->engine());
    gui::UIPackage::AddPackage("UI/Sample");
    return host;
}

// A window of about 200 objects: the sample window plus rows of labels and shapes.
void BM_WindowOf200Objects(benchmark::State& state) {
    auto host = makeHost();
    auto main = gui::UIPackage::CreateObject("Sample", "Main")->asCom();
    for (int i = 0; i < 60; ++i) {
        auto g = std::make_shared<gui::GGraph>();
        g->SetShape(gui::ShapeType::RoundRect);
        g->SetCornerRadius(10);
        g->SetSize(60, 30);
        g->SetXY(static_cast<float>(i % 10) * 70, 1000 + static_cast<float>(i / 10) * 40);
        main->AddChild(g);
        auto t = std::make_shared<gui::GTextField>();
        t->SetText("Label " + std::to_string(i));
        t->SetXY(g->x(), g->y());
        main->AddChild(t);
    }
    gui::GRoot::inst()->AddChild(main);
    int n = 0;
    for (auto _ : state) {
        // Something changes each frame: a label and a size, so layout runs.
        main->GetChild("header")->SetText((++n & 1) ? "Puzzle Parlour" : "Puzzle Parlour!");
        main->SetSize(720, (n & 1) ? 1280.f : 1279.f);
        host->StepFrame();
        host->engine().Draw();
    }
    state.counters["objects"] = static_cast<double>(gui::GRoot::inst()->drawnObjects());
}
BENCHMARK(BM_WindowOf200Objects)->Unit(benchmark::kMillisecond);

// A full-screen dim (a translucent rectangle over the whole screen): /0
// through SDL's fill, /1 by our own loop from SDL's tables.
void BM_FullScreenDim(benchmark::State& state) {
    auto host = makeHost();
    engine::SetDirectDrawing(state.range(0) != 0);
    SDL_Renderer* r = host->engine().renderer();
    gui::DrawContext dc(r);
    const std::vector<gui::Vec2> quad{{0, 0}, {720, 0}, {720, 1280}, {0, 1280}};
    for (auto _ : state) {
        dc.FillPolygon(nullptr, gui::Affine{}, quad, {0, 0, 720, 1280}, {11, 6, 38, 0xD8});
        SDL_RenderFlush(r);
    }
    engine::SetDirectDrawing(true);
}
BENCHMARK(BM_FullScreenDim)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A virtual list of 1,000 items scrolled by 37 pixels a frame.
void BM_VirtualList1000Scrolled(benchmark::State& state) {
    auto host = makeHost();
    auto list = std::make_shared<gui::GList>();
    list->SetSize(600, 1100);
    list->SetXY(60, 100);
    list->SetLineGap(8);
    list->SetDefaultItem("ui://sample/ListItem");
    list->itemRenderer = [](int i, gui::GObjectPtr item) { item->SetText("Item " + std::to_string(i)); };
    list->SetVirtual();
    list->SetNumItems(1000);
    gui::GRoot::inst()->AddChild(list);
    float y = 0;
    for (auto _ : state) {
        y += 37;
        if (y > list->scrollPane()->contentHeight() - 1100) y = 0;
        list->scrollPane()->SetPosY(y);
        host->StepFrame();
        host->engine().Draw();
    }
    state.counters["items"] = static_cast<double>(list->createdItems());
}
BENCHMARK(BM_VirtualList1000Scrolled)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
