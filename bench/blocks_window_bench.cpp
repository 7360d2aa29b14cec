#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppDriver.h"
#include "bench/DrawnFrames.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/blocks/Els1010.h"
#include "games/blocks/ElsAddOneWnd.h"
#include "games/blocks/ElsPanelUI.h"
#include "games/blocks/model/ElsAddOneCtrl.h"

namespace {

// A stored board with the listed cells filled.
std::string Board(const std::vector<std::pair<int, int>>& filled) {
    std::vector<int> v(100, 1);
    for (auto [x, y] : filled) v[static_cast<size_t>(10 * x + y)] = 3 * 256 + 2;
    engine::Json keys = engine::Json::array(), values = engine::Json::array();
    for (int k = 0; k < 100; ++k) {
        keys.push_back(k);
        values.push_back(v[static_cast<size_t>(k)]);
    }
    engine::Json j = engine::Json::object();
    j["keys"] = keys;
    j["values"] = values;
    return j.dump();
}

// Column 0 and row 9, each one cell short.
std::vector<std::pair<int, int>> Cross() {
    std::vector<std::pair<int, int>> c;
    for (int y = 0; y < 9; ++y) c.push_back({0, y});
    for (int x = 1; x < 10; ++x) c.push_back({x, 9});
    return c;
}

// The app on a data folder seeded with a board and a tray of single cells, in the block game.
std::unique_ptr<app::AppDriver> Open(const char* name, const std::string& board) {
    engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        engine::SettingsStore s;
        s.Open((dir / "settings.db").string());
        s.SetInt("ExpSys_CurLv", 8);
        s.SetInt("ElsGuide", 1);
        s.SetString("ZfxDic", board);
        for (int slot = 0; slot < 3; ++slot) s.SetInt("ElsGroups_" + std::to_string(slot), 2 * 256 + 1);
        s.Commit();
    }
    PlayerPrefsMgr::Clear();
    auto d = std::make_unique<app::AppDriver>(dir.string(), 7);
    d->StepMs(3000);
    d->TapPath("MainWnd/_Panel/2");
    d->StepMs(1000);
    return d;
}

}  // namespace

// A drawn frame (logic and software drawing at 720 x 1280) while a piece is
// dragged over a nearly full board: the preview is redone whenever the snap
// cell changes.
static void BM_BlocksWindowFrameWhileDragging(benchmark::State& state) {
    std::vector<std::pair<int, int>> filled;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            if ((x + 2 * y) % 7 != 0) filled.push_back({x, y});
    auto d = Open("pp-bench-blocks-drag", Board(filled));
    auto& h = d->host();
    h.PointerDown(96, 1010);
    h.StepFrame(16);
    int frame = 0;
    for (auto _ : state) {
        // The finger sweeps the board, a cell or so per frame.
        const float x = 60.0f + static_cast<float>((frame * 23) % 640);
        const float y = 520.0f + static_cast<float>(((frame * 23) / 640 * 68) % 640);
        h.PointerMove(x, y);
        ++frame;
        bench::DrawnFrame(h);
    }
    h.PointerUp(700, 1200);
}
BENCHMARK(BM_BlocksWindowFrameWhileDragging)->Unit(benchmark::kMillisecond);

// A drawn frame while a column and a row clear: the copies burst one after
// another, the praise plays and the score rolls. Every 60 frames the same
// drop is made again on the same board.
static void BM_BlocksWindowFrameWhileTwoLinesClear(benchmark::State& state) {
    auto d = Open("pp-bench-blocks-clear", Board(Cross()));
    auto& h = d->host();
    const std::string board = Board(Cross());
    int frame = 0;
    for (auto _ : state) {
        if (frame % 60 == 0) {
            state.PauseTiming();
            if (Els1010* m = Els1010::_Inst; m && m->_Wnd && m->_Wnd->_PanelUI) {
                m->_Board.ResetTiles();
                m->_Board.LoadData(board);
                m->_Wnd->_PanelUI->Sync();
                if (m->_Ctrl) m->_Ctrl->InitButtom({2 * 256 + 1, 2 * 256 + 1, 2 * 256 + 1, 0});
                Msg::Send(MsgID::Refash1010Group);
            }
            h.StepFrames(20);
            h.PointerDown(96, 1010);
            h.StepFrame(16);
            h.PointerMove(80, 960);
            h.StepFrame(16);
            h.PointerMove(54, 1079);
            h.StepFrame(16);
            h.PointerUp(54, 1079);
            h.StepFrames(20);
            state.ResumeTiming();
        }
        ++frame;
        bench::DrawnFrame(h);
    }
}
BENCHMARK(BM_BlocksWindowFrameWhileTwoLinesClear)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// A drawn frame of each window that ends a block game, as a player sees it
// over the board, its own animations playing on: the revive offer (/0), the
// end window (/1) and the best-score window (/2).
static void BM_BlocksEndWindowFrame(benchmark::State& state) {
    auto d = Open("pp-bench-blocks-end", Board(Cross()));
    auto& h = d->host();
    const char* names[] = {"revive offer", "end window", "best score"};
    state.SetLabel(names[state.range(0)]);
    switch (state.range(0)) {
        case 0: Msg::Send(MsgID::Over1010); break;  // no best yet: the revive offer
        case 1: Msg::Send(MsgID::Open1010OverWnd); break;
        case 2: Msg::Send(MsgID::ElsBest, 0); break;
    }
    d->StepMs(1500);
    bench::DrawnFrames(state, h);
}
BENCHMARK(BM_BlocksEndWindowFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
