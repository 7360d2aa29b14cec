#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/AppDriver.h"
#include "bench/DrawnFrames.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgCallbackRecords.h"
#include "games/mahjong/GlobalData.h"
#include "games/mahjong/UIMahjong.h"
#include "games/mahjong/model/GameData.h"
#include "games/mahjong/model/MahjongData.h"
#include "games/mahjong/model/StaticTool.h"
#include "gui/GComponent.h"
#include "gui/GObject.h"

using Mahjong::MAHJONG_STATUS;
using Mahjong::MahjongData;

namespace {

// The first shipped normal level with 144 tiles.
int32_t Level144() {
    for (int32_t n = 1; n <= 1800; ++n) {
        auto text = engine::Resources::LoadText(MahjongData::LevelPath(Mahjong::GAME_STATUS::NORMAL, n));
        Mahjong::GameData g;
        if (text && g.SetValue(*text) && g._Number == 144) return n;
    }
    return 0;
}

std::unique_ptr<app::AppDriver> Board(const char* name, int32_t& level) {
    engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    auto d = std::make_unique<app::AppDriver>(dir.string(), 7);
    d->StepMs(3000);
    level = Level144();
    Mahjong::StaticTool::_IsGuide(false);
    Mahjong::GlobalData::_Level = level > 0 ? level : 1;
    Msg::Send(MsgID::MahjongOpen, 0);
    d->StepMs(4000);
    return d;
}

// Taps a free pair where the player sees it; false when none is left.
bool TapPair(app::AppDriver& d) {
    auto& q = MahjongData::_Inst()._Queen;
    auto freeTile = [](const Mahjong::MahjongTile& t) {
        return t._STATUS() != MAHJONG_STATUS::GRAY && t._STATUS() != MAHJONG_STATUS::HIDE;
    };
    for (size_t i = 0; i < q.size(); ++i) {
        if (!freeTile(q[i])) continue;
        for (size_t j = i + 1; j < q.size(); ++j) {
            if (!freeTile(q[j]) || q[i]._UrlID != q[j]._UrlID) continue;
            for (int32_t key : {q[i]._Key, q[j]._Key})
                for (UIMahjong* v : UIMahjong::_Datas)
                    if (v->_Key == key && v->_Com->parent()) {
                        Vector2 m = v->GetMid();
                        d.host().Tap(m.x, m.y);
                        d.host().StepFrame(16);
                        break;
                    }
            return true;
        }
    }
    return false;
}

}  // namespace

// A drawn frame (logic and software drawing at 720 x 1280) of the mahjong
// window on a 144-tile board while pairs are matched and fly to the match
// display, one pair a second.
static void BM_MahjongWindowFrameDuringMatch(benchmark::State& state) {
    int32_t level = 0;
    auto d = Board("pp-bench-mahjong-match", level);
    if (level == 0) state.SkipWithError("no 144-tile level");
    auto& h = d->host();
    int frame = 0;
    for (auto _ : state) {
        if (frame % 60 == 0 && !TapPair(*d)) {
            state.PauseTiming();
            Msg::Send(MsgID::MahjongOpen, 0);
            d->StepMs(4000);
            state.ResumeTiming();
        }
        ++frame;
        bench::DrawnFrame(h);
    }
}
BENCHMARK(BM_MahjongWindowFrameDuringMatch)->Unit(benchmark::kMillisecond);

// The same board while it is shuffled over and over: layers slide out, the
// board is dealt again and slides back in.
static void BM_MahjongWindowFrameDuringShuffle(benchmark::State& state) {
    int32_t level = 0;
    auto d = Board("pp-bench-mahjong-shuffle", level);
    if (level == 0) state.SkipWithError("no 144-tile level");
    auto& h = d->host();
    for (auto _ : state) {
        if (!Mahjong::GlobalData::_IsShuffle) Msg::Send(MsgID::MahjongParams, 1);
        bench::DrawnFrame(h);
    }
}
BENCHMARK(BM_MahjongWindowFrameDuringShuffle)->Unit(benchmark::kMillisecond);

// A drawn frame of each of the game's other windows as a player sees it: the
// offer and gift windows over the 144-tile board, the result window over the
// cleared board, the menus, calendar and theme shop with the game hidden; the
// windows' own animations play on.
static void BM_MahjongSideWindowFrame(benchmark::State& state) {
    int32_t level = 0;
    auto d = Board("pp-bench-mahjong-side", level);
    auto& h = d->host();
    // As a player gets here: the main window was left behind (hidden), and the
    // result window opens over a board that has just been cleared.
    if (auto main = d->Find("MainWnd")) main->SetVisible(false);
    const int64_t which = state.range(0);
    if (which == 0)
        for (UIMahjong* v : UIMahjong::_Datas) v->_Com->SetVisible(false);
    if (which == 1 || which == 2 || which == 5 || which == 6 || which == 7) Msg::Send(MsgID::MahjongHide);
    const char* names[] = {"ResultWnd", "GameLevelsMenu", "GameLevels", "LevelGift",
                           "HnitWnd", "ChallengeWnd", "ThemeWnd", "BuyTheme"};
    switch (state.range(0)) {
        case 0: Msg::Send(MsgID::OpenResultWnd); break;
        case 1: Msg::Send(MsgID::OpenGameMenu); break;
        case 2: Msg::Send(MsgID::OpenGameLevels); break;
        case 3: Msg::Send(MsgID::OpenLevelGift, 20, 20, MsgCallback([] {})); break;
        case 4: Msg::Send(MsgID::OpenHnits, 2); break;
        case 5: Msg::Send(MsgID::Challenge); break;
        case 6: Msg::Send(MsgID::OpenTheme); break;
        case 7:
            Msg::Send(MsgID::OpenTheme);
            Msg::Send(MsgID::ThemeBuy, 3, 0, MsgCallback([] {}));
            break;
        default: break;
    }
    d->StepMs(1500);
    state.SetLabel(names[state.range(0)]);
    bench::DrawnFrames(state, h);
}
BENCHMARK(BM_MahjongSideWindowFrame)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
