#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <utility>

#include "app/AppDriver.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/theme/ThemeData.h"
#include "games/mahjong/ChallengeData.h"
#include "games/mahjong/ChallengeWnd.h"
#include "games/mahjong/GameLevels.h"
#include "games/mahjong/GlobalData.h"
#include "games/mahjong/UIMahjong.h"
#include "games/mahjong/model/GameData.h"
#include "games/mahjong/model/MahjongData.h"
#include "games/mahjong/model/StaticTool.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "shell/pause/SettingInfo.h"
#include "shell/testing/BusProbe.h"

using Mahjong::MAHJONG_STATUS;
using Mahjong::MahjongData;
using Mahjong::MahjongTile;

namespace {

bool shown(const app::AppDriver& d, const std::string& path) {
    auto o = d.Find(path);
    return o && o->visible() && !o->isDisposed() && o->parent();
}

// Boots, raises the player to the mahjong entry's level and taps it.
std::unique_ptr<app::AppDriver> OpenMahjong(uint64_t seed = 7) {
    auto run = app::AppDriver::Fresh(seed);
    run->StepMs(3000);
    Msg::Send(MsgID::UpLv, 100000);
    Msg::Send(MsgID::OpenMain);  // the main window reads the level when it shows
    run->StepMs(500);
    run->TapPath("MainWnd/_Panel/3");
    run->StepMs(2500);
    return run;
}

// A free pair on the board as the player sees it: two shown, unblocked tiles
// with the same face.
std::optional<std::pair<int32_t, int32_t>> FreePair() {
    auto& q = MahjongData::_Inst()._Queen;
    for (size_t i = 0; i < q.size(); ++i) {
        const MahjongTile& a = q[i];
        if (a._STATUS() == MAHJONG_STATUS::GRAY || a._STATUS() == MAHJONG_STATUS::HIDE) continue;
        for (size_t j = i + 1; j < q.size(); ++j) {
            const MahjongTile& b = q[j];
            if (b._STATUS() == MAHJONG_STATUS::GRAY || b._STATUS() == MAHJONG_STATUS::HIDE) continue;
            if (a._UrlID == b._UrlID) return std::make_pair(a._Key, b._Key);
        }
    }
    return std::nullopt;
}

std::shared_ptr<gui::GObject> ListItem(const app::AppDriver& d, const std::string& list, int i) {
    auto l = d.Find(list);
    return l && l->asCom() && l->asCom()->numChildren() > i ? l->asCom()->GetChildAt(i) : nullptr;
}

int32_t Live() {
    int32_t n = 0;
    for (const MahjongTile& t : MahjongData::_Inst()._Queen)
        if (t._STATUS() != MAHJONG_STATUS::HIDE) ++n;
    return n;
}

}  // namespace

namespace app {

bool TapObject(AppDriver& d, const std::shared_ptr<gui::GObject>& o) {
    if (!o) return false;
    gui::Rect r = o->globalRect();
    d.host().Tap(r.x + r.w / 2, r.y + r.h / 2);
    d.StepFrames(1);
    return true;
}

// Taps the tile's face centre where the player sees it.
void TapTile(AppDriver& d, int32_t key) {
    for (UIMahjong* v : UIMahjong::_Datas)
        if (v->_Key == key && v->_Com->parent() && v->_Com->visible()) {
            Vector2 m = v->GetMid();
            d.host().Tap(m.x, m.y);
            d.StepFrames(1);
            return;
        }
    ADD_FAILURE() << "no view for tile " << key;
}

// Plays the board out by tapping free pairs; answers the pairs tapped.
int32_t PlayOut(AppDriver& d, int32_t maxPairs = 200) {
    int32_t pairs = 0;
    while (Live() > 0 && pairs < maxPairs) {
        auto p = FreePair();
        if (!p) break;
        TapTile(d, p->first);
        d.StepMs(100);
        TapTile(d, p->second);
        d.StepMs(300);
        ++pairs;
    }
    return pairs;
}

}  // namespace app

// A new player enters the tutorial: guide level 1 is dealt and its pairs are
// matched by tapping them until the board is empty.
TEST(Mahjong, MainWindowOpensTheTutorialAndItsPairsClearTheBoard) {
    auto run = OpenMahjong();
    auto& d = *run;
    ASSERT_TRUE(shown(d, "MajongWnd"));
    EXPECT_EQ(Mahjong::GlobalData::_GAME_STATUS, Mahjong::GAME_STATUS::GUIDE);
    const int32_t tiles = Live();
    ASSERT_GE(tiles, 10);
    if (const char* shot = std::getenv("PP_MAHJONG_SHOT_GUIDE")) d.Screenshot(shot);
    EXPECT_EQ(app::PlayOut(d), tiles / 2);
    EXPECT_EQ(Live(), 0);
    EXPECT_TRUE(Mahjong::GlobalData::_Win());

    // The last match display goes out and the result window lights the stars.
    d.StepMs(4000);
    ASSERT_TRUE(shown(d, "ResultWnd"));
    EXPECT_EQ(d.Find("ResultWnd")->asCom()->GetController("status")->selectedIndex(), 3);
    EXPECT_EQ(d.Find("ResultWnd/_Star0")->asCom()->GetController("status")->selectedIndex(), 1);
    if (const char* shot = std::getenv("PP_MAHJONG_SHOT_RESULT")) d.Screenshot(shot);

    // On to guide level 2, which offers the skip button.
    ASSERT_TRUE(d.TapPath("ResultWnd/_Guide"));
    d.StepMs(2500);
    EXPECT_FALSE(shown(d, "ResultWnd"));
    EXPECT_EQ(Mahjong::GlobalData::_Level, 2);
    EXPECT_TRUE(shown(d, "MajongWnd/_Sjkip"));
    EXPECT_GT(Live(), tiles);

    // Winning the second guide level ends the tutorial for good: normal
    // level 1 follows, and the entry opens the chapter menu from then on.
    const int32_t second = Live();
    EXPECT_EQ(app::PlayOut(d), second / 2);
    EXPECT_FALSE(Mahjong::StaticTool::_IsGuide());
    d.StepMs(4000);
    ASSERT_TRUE(d.TapPath("ResultWnd/_Guide"));
    d.StepMs(2500);
    EXPECT_EQ(Mahjong::GlobalData::_GAME_STATUS, Mahjong::GAME_STATUS::NORMAL);
    EXPECT_EQ(Mahjong::GlobalData::_Level, 1);
    EXPECT_TRUE(shown(d, "MajongWnd/_Uper"));
    Msg::Send(MsgID::MahjongHide);
    Msg::Send(MsgID::OpenMain);
    d.StepMs(800);
    ASSERT_TRUE(d.TapPath("MainWnd/_Panel/3"));
    d.StepMs(1500);
    EXPECT_TRUE(shown(d, "GameLevelsMenu"));
}

// After the tutorial the entry opens the chapter menu; level 1 is opened from
// the level page, won, and "next" leads to level 2 with level 1's stars kept.
TEST(Mahjong, LevelOneFromTheLevelPageIsWonAndLeadsOn) {
    auto run = app::AppDriver::Fresh(11);
    auto& d = *run;
    d.StepMs(3000);
    Mahjong::StaticTool::_IsGuide(false);
    Msg::Send(MsgID::UpLv, 100000);
    Msg::Send(MsgID::OpenMain);
    d.StepMs(500);
    ASSERT_TRUE(d.TapPath("MainWnd/_Panel/3"));
    d.StepMs(1500);
    ASSERT_TRUE(shown(d, "GameLevelsMenu"));
    ASSERT_TRUE(app::TapObject(d, ListItem(d, "GameLevelsMenu/_Big/_List", 0)));
    d.StepMs(2000);
    ASSERT_TRUE(shown(d, "GameLevels"));
    auto page = ListItem(d, "GameLevels/_Lit/_List", 0);
    ASSERT_TRUE(page);
    auto lvl = page->asCom()->GetChild("l0");
    ASSERT_TRUE(lvl);
    EXPECT_EQ(lvl->asCom()->GetController("status")->selectedIndex(), 2) << "level 1 is the current level";
    EXPECT_EQ(page->asCom()->GetChild("l1")->asCom()->GetController("status")->selectedIndex(), 0);
    if (const char* shot = std::getenv("PP_MAHJONG_SHOT_LEVELS")) d.Screenshot(shot);
    // The arrows page through the chapter, never past its ends.
    auto select = d.Find("GameLevels/_Lit")->asCom()->GetController("select");
    ASSERT_TRUE(d.TapPath("GameLevels/_Lit/_Left"));
    EXPECT_EQ(select->selectedIndex(), 0);
    ASSERT_TRUE(d.TapPath("GameLevels/_Lit/_Right"));
    d.StepMs(600);
    EXPECT_EQ(select->selectedIndex(), 1);
    ASSERT_TRUE(d.TapPath("GameLevels/_Lit/_Left"));
    d.StepMs(600);
    EXPECT_EQ(select->selectedIndex(), 0);
    ASSERT_TRUE(app::TapObject(d, lvl));
    d.StepMs(3000);
    ASSERT_TRUE(shown(d, "MajongWnd"));
    EXPECT_EQ(Mahjong::GlobalData::_GAME_STATUS, Mahjong::GAME_STATUS::NORMAL);
    EXPECT_EQ(Mahjong::GlobalData::_Level, 1);
    const int32_t tiles = Live();
    EXPECT_EQ(app::PlayOut(d), tiles / 2);
    d.StepMs(4000);
    ASSERT_TRUE(shown(d, "ResultWnd"));
    EXPECT_EQ(GameLevels::GetStar(1), 3);
    EXPECT_EQ(GameLevels::_MaxLevel(), 1);
    ASSERT_TRUE(d.TapPath("ResultWnd/_Video"));
    d.StepMs(3000);
    EXPECT_EQ(Mahjong::GlobalData::_Level, 2);
    EXPECT_TRUE(shown(d, "MajongWnd"));
}

namespace {
std::unique_ptr<app::AppDriver> Booted(uint64_t seed) {
    auto run = app::AppDriver::Fresh(seed);
    run->StepMs(3000);
    Mahjong::StaticTool::_IsGuide(false);
    return run;
}
}  // namespace

// The calendar (reached by its message) starts today's level; the win is
// stored under the day played, even when the day being started has changed
// meanwhile, and restart from the pause window replays the daily level.
TEST(Mahjong, TheCalendarPlaysItsDayAndStoresItsStars) {
    auto run = Booted(5);
    auto& d = *run;
    // A coin change before the game window ever existed reaches no board.
    Msg::Send(MsgID::RefashCoin, 5);
    Msg::Send(MsgID::MahjongPropsCount);
    Msg::Send(MsgID::Challenge);
    d.StepMs(1500);
    ASSERT_TRUE(shown(d, "ChallengeWnd"));
    if (const char* shot = std::getenv("PP_MAHJONG_SHOT_CALENDAR")) d.Screenshot(shot);
    const auto now = engine::Time::Now();
    const int32_t today = ChallengeData::DateKey(now.year, now.month, now.day);
    // The 1st sits under its weekday: the blanks before it keep their places.
    auto list = d.Find("ChallengeWnd/_Calendar/_List");
    ASSERT_TRUE(list);
    const int32_t first = ChallengeData::Weekday(now.year, now.month, 1);
    auto cell = ListItem(d, "ChallengeWnd/_Calendar/_List", first);
    auto corner = ListItem(d, "ChallengeWnd/_Calendar/_List", 0);
    ASSERT_TRUE(cell && corner);
    EXPECT_EQ(cell->text(), "1");
    EXPECT_GE(cell->x(), corner->x() + 90.0f * first - 1) << "first weekday " << first;

    // A month on and back: nothing is chosen there, so nothing starts.
    ASSERT_TRUE(d.TapPath("ChallengeWnd/_Calendar/_RightBtn"));
    d.StepMs(300);
    EXPECT_FALSE(d.Find("ChallengeWnd/_StartBtn")->enabled());
    ASSERT_TRUE(d.TapPath("ChallengeWnd/_StartBtn"));
    d.StepMs(300);
    EXPECT_TRUE(shown(d, "ChallengeWnd"));
    ASSERT_TRUE(d.TapPath("ChallengeWnd/_Calendar/_LeftBtn"));
    d.StepMs(300);
    ASSERT_TRUE(d.Find("ChallengeWnd/_StartBtn")->enabled()) << "today is chosen again";
    ASSERT_TRUE(d.TapPath("ChallengeWnd/_StartBtn"));
    d.StepMs(3000);
    ASSERT_TRUE(shown(d, "MajongWnd"));
    EXPECT_EQ(Mahjong::GlobalData::_GAME_STATUS, Mahjong::GAME_STATUS::DAILY);
    EXPECT_EQ(Mahjong::GlobalData::_Level, ChallengeData::DailyLevel(today));

    // Restart replays the same daily level, not a normal one.
    ASSERT_TRUE(d.TapPath("MajongWnd/_Lower/_Pause"));
    d.StepMs(800);
    ASSERT_TRUE(d.TapPath("MajongPauseWnd/_RestartBtn"));
    d.StepMs(3000);
    EXPECT_EQ(Mahjong::GlobalData::_GAME_STATUS, Mahjong::GAME_STATUS::DAILY);
    EXPECT_EQ(Mahjong::GlobalData::_Level, ChallengeData::DailyLevel(today));

    ChallengeData::_KeyID = 0;  // as if something cleared the day being started
    const int32_t tiles = Live();
    EXPECT_EQ(app::PlayOut(d), tiles / 2);
    d.StepMs(4000);
    ASSERT_TRUE(shown(d, "ResultWnd"));
    ASSERT_TRUE(d.TapPath("ResultWnd/_ToDaily"));
    d.StepMs(2000);
    EXPECT_TRUE(shown(d, "ChallengeWnd"));
    EXPECT_GT(ChallengeData::GetStar(today), 0);
    EXPECT_EQ(ChallengeData::GetStar(0), 0);
}

// A bomb that removes the last pair while a match display is still in asks
// for the result once: the display ending later opens nothing more and the
// stars' experience comes once.
TEST(Mahjong, ABombWinOpensOneResult) {
    auto run = Booted(9);
    auto& d = *run;
    BusProbe probe({MsgID::OpenResultWnd, MsgID::UpLv});
    Msg::Send(MsgID::MahjongOpen, 0);
    d.StepMs(3000);
    const int32_t tiles = Live();
    ASSERT_GE(tiles, 4);
    app::PlayOut(d, tiles / 2 - 1);
    ASSERT_EQ(Live(), 2);
    Msg::Send(MsgID::MahjongParams, 3);  // a free bomb at once, the display still in
    EXPECT_TRUE(Mahjong::GlobalData::_Win());
    d.StepMs(6000);
    EXPECT_EQ(probe.Count(MsgID::OpenResultWnd), 1u);
    // The experience module re-sends 0 itself after a level-up.
    int32_t grants = 0;
    for (const std::string& v : probe.Of(MsgID::UpLv))
        if (v != "0") ++grants;
    EXPECT_EQ(grants, Mahjong::GlobalData::_Star);
    EXPECT_TRUE(shown(d, "ResultWnd"));
}

// The theme shop (reached by its message): a tile set is bought for its
// price, becomes the choice and the tiles wear it once the shop closes; a
// free theme or one without a row is not for sale.
TEST(Mahjong, TheThemeShopSellsATileSet) {
    auto run = Booted(3);
    auto& d = *run;
    Msg::Send(MsgID::InCome, 1000);
    Msg::Send(MsgID::MahjongOpen, 0);
    d.StepMs(2500);
    Msg::Send(MsgID::OpenTheme);
    d.StepMs(1000);
    ASSERT_TRUE(shown(d, "ThemeWnd"));
    ASSERT_TRUE(d.TapPath("ThemeWnd/tab1"));
    d.StepMs(300);
    if (const char* shot = std::getenv("PP_MAHJONG_SHOT_THEMES")) d.Screenshot(shot);
    ASSERT_TRUE(app::TapObject(d, ListItem(d, "ThemeWnd/_List", 2)));
    d.StepMs(800);
    ASSERT_TRUE(shown(d, "BuyTheme"));
    const int32_t coins = Msg::GetCoins();
    ASSERT_TRUE(d.TapPath("BuyTheme/_Buy/_Buy"));
    d.StepMs(1500);
    EXPECT_EQ(Msg::GetCoins(), coins - 500);
    EXPECT_EQ(::ThemeData::_ImageID(), 3);
    EXPECT_NE(PlayerPrefsMgr::GetString("THEME_DATA").find("10003"), std::string::npos);
    d.StepMs(3500);
    ASSERT_TRUE(d.TapPath("ThemeWnd/_BtmPanel/_CloseBtn"));
    d.StepMs(1500);
    EXPECT_FALSE(shown(d, "ThemeWnd"));
    bool worn = false;
    for (UIMahjong* v : UIMahjong::_Datas)
        if (v->_Key >= 0 && v->_Key < 90000 && v->_Font && v->_Font->icon().find("ui://Game/3icon_") == 0) worn = true;
    EXPECT_TRUE(worn) << "the board shows set 3";

    // Not for sale: a free theme, and a number without a row.
    bool paid = false;
    for (auto [n, kind] : {std::pair{1, 1}, {12, 1}, {0, 0}}) {
        Msg::Send(MsgID::ThemeBuy, n, kind, MsgCallback([&paid] { paid = true; }));
        d.StepMs(1000);
        EXPECT_FALSE(shown(d, "BuyTheme")) << n << "," << kind;
    }
    EXPECT_FALSE(paid);
}

// A full 144-tile board starts scaled down to fit between the bars and grows
// back (with auto-fit on) as tiles go; with auto-fit off it stays put.
TEST(Mahjong, AFullBoardStartsFittedAndGrowsBackAsTilesGo) {
    auto run = Booted(13);
    auto& d = *run;
    int32_t level = 0;
    for (int32_t n = 1; n <= 1800 && level == 0; ++n) {
        auto text = engine::Resources::LoadText(MahjongData::LevelPath(Mahjong::GAME_STATUS::NORMAL, n));
        Mahjong::GameData g;
        if (text && g.SetValue(*text) && g._Number == 144) level = n;
    }
    ASSERT_GT(level, 0);
    Mahjong::GlobalData::_Level = level;
    Msg::Send(MsgID::MahjongOpen, 0);
    d.StepMs(5000);
    EXPECT_EQ(Live(), 144);
    EXPECT_LE(Mahjong::GlobalData::_Scale, 1.0f);
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (UIMahjong* v : UIMahjong::_Datas) {
        if (v->_Key < 0 || v->_Key >= 90000 || !v->_Com->visible() || !v->_Com->parent()) continue;
        Vector2 p = v->GetPos();
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x + 112 * Mahjong::GlobalData::_Scale);
        maxY = std::max(maxY, p.y + 152 * Mahjong::GlobalData::_Scale);
    }
    EXPECT_GE(minX, 0);
    EXPECT_LE(maxX, 720);
    EXPECT_GE(minY, 200) << "clear of the top bar";
    EXPECT_LE(maxY, 1014) << "clear of the tool bar";
    if (const char* shot = std::getenv("PP_MAHJONG_SHOT_FULL")) d.Screenshot(shot);

    // With auto-fit on, the board grows back as tiles go, never past 1.
    const float start = Mahjong::GlobalData::_Scale;
    ASSERT_LT(start, 1.0f);
    app::PlayOut(d, 40);
    d.StepMs(1500);
    EXPECT_GT(Mahjong::GlobalData::_Scale, start);
    EXPECT_LE(Mahjong::GlobalData::_Scale, 1.0f);

    // With it off, the board stays where it is.
    SettingInfo::_AutoFit(false);
    const float now = Mahjong::GlobalData::_Scale;
    auto root = d.Find("MajongWnd/_Root");
    ASSERT_TRUE(root);
    const float x = root->x(), y = root->y();
    app::PlayOut(d, 10);
    d.StepMs(1500);
    EXPECT_EQ(Mahjong::GlobalData::_Scale, now);
    EXPECT_EQ(root->x(), x);
    EXPECT_EQ(root->y(), y);
}

// The tools on the bar use their stored counts: a hint marks a free pair, the
// bomb removes one, a shuffle deals the board again and leaves it playable;
// the pause window's switch turns the auto-fit off.
TEST(Mahjong, ToolsSpendTheirStoredUsesAndThePauseSwitchesAutoFit) {
    auto run = Booted(17);
    auto& d = *run;
    Msg::Send(MsgID::MahjongOpen, 0);
    d.StepMs(3000);
    const int32_t tiles = Live();
    ASSERT_TRUE(d.TapPath("MajongWnd/_Lower/_Hint"));
    d.StepMs(200);
    EXPECT_EQ(Mahjong::GlobalData::_HnitCount(), 9);
    int32_t hinted = 0;
    for (const MahjongTile& t : MahjongData::_Inst()._Queen)
        if (t._STATUS() == MAHJONG_STATUS::HINT) ++hinted;
    EXPECT_EQ(hinted, 2);
    EXPECT_EQ(d.Text("MajongWnd/_Lower/_Hint/count"), "10") << "9 stored and 100 coins";

    ASSERT_TRUE(d.TapPath("MajongWnd/_Lower/_Boom"));
    d.StepMs(1500);
    EXPECT_EQ(Mahjong::GlobalData::_BoomCount(), 9);
    EXPECT_EQ(Live(), tiles - 2);

    ASSERT_TRUE(d.TapPath("MajongWnd/_Lower/_Shuffle"));
    EXPECT_TRUE(Mahjong::GlobalData::_IsShuffle);
    ASSERT_TRUE(d.TapPath("MajongWnd/_Lower/_Shuffle"));  // a second press while it runs costs nothing
    d.StepMs(5000);
    EXPECT_FALSE(Mahjong::GlobalData::_IsShuffle);
    EXPECT_EQ(Mahjong::GlobalData::_ShuffleCount(), 9);
    EXPECT_EQ(Live(), tiles - 2);
    EXPECT_EQ(app::PlayOut(d), (tiles - 2) / 2) << "the shuffled board plays out";

    Msg::Send(MsgID::MahjongOpen, 0);
    d.StepMs(2500);
    ASSERT_TRUE(d.TapPath("MajongWnd/_Lower/_Pause"));
    d.StepMs(800);
    ASSERT_TRUE(shown(d, "MajongPauseWnd"));
    EXPECT_TRUE(SettingInfo::_AutoFit());
    ASSERT_TRUE(d.TapPath("MajongPauseWnd/_AutoButton"));
    EXPECT_FALSE(SettingInfo::_AutoFit());
    // Home leaves the game for the main window.
    ASSERT_TRUE(d.TapPath("MajongPauseWnd/_HomeBtn"));
    d.StepMs(2000);
    EXPECT_FALSE(shown(d, "MajongWnd"));
    EXPECT_TRUE(shown(d, "MainWnd"));
}

// A chest of the calendar and a level gift each pay once, however often they
// are tapped, and are marked at once.
TEST(Mahjong, ChestsAndGiftsPayOnce) {
    auto run = Booted(21);
    auto& d = *run;
    const auto now = engine::Time::Now();
    for (int32_t day = 1; day <= 3; ++day) ChallengeData::SetStar(ChallengeData::DateKey(now.year, now.month, day), 1);
    Msg::Send(MsgID::Challenge);
    d.StepMs(1500);
    const int32_t coins = Msg::GetCoins();
    ASSERT_TRUE(d.TapPath("ChallengeWnd/_Libao0"));
    ASSERT_TRUE(d.TapPath("ChallengeWnd/_Libao0"));
    ASSERT_TRUE(d.TapPath("ChallengeWnd/_Libao1"));  // 7 days needed
    EXPECT_EQ(PlayerPrefsMgr::GetInt(ChallengeWnd::ChestKey(now.year, now.month, 0), 0), 1);
    d.StepMs(3000);
    EXPECT_EQ(Msg::GetCoins(), coins + 100);

    Msg::Send(MsgID::OpenLevelGift, 20, 20, MsgCallback([] {}));
    d.StepMs(1000);
    ASSERT_TRUE(shown(d, "LevelGift"));
    ASSERT_TRUE(d.TapPath("LevelGift/_Claim"));
    ASSERT_TRUE(d.TapPath("LevelGift/_Claim"));
    d.StepMs(3000);
    EXPECT_EQ(Msg::GetCoins(), coins + 200);
    EXPECT_FALSE(GameLevels::HasLiBao(20));
    EXPECT_FALSE(shown(d, "LevelGift"));
}

// A board left with one tile (a level of an odd count) is no win: the error
// is logged, no result window opens, nothing is granted, and the level is
// dealt again.
TEST(Mahjong, OneTileLeftIsNoWin) {
    auto run = Booted(23);
    auto& d = *run;
    BusProbe probe({MsgID::OpenResultWnd, MsgID::UpLv, MsgID::UmengLvSuccess});
    Msg::Send(MsgID::MahjongOpen, 0);
    d.StepMs(3000);
    auto& data = MahjongData::_Inst();
    const int32_t tiles = Live();
    int32_t lone = -1;
    for (MahjongTile& t : data._Queen) {
        if (t._STATUS() != MAHJONG_STATUS::GRAY && lone < 0 && t._Layer == 0) {
            lone = t._Key;
            continue;
        }
        t.Hide();
        data._gameData.Recycle(t._Layer, t._X, t._Y);
    }
    ASSERT_GE(lone, 0);
    data.GameStep();
    ASSERT_EQ(Live(), 1);
    d.StepMs(800);  // the no-move offer comes first; the player closes it
    ASSERT_TRUE(d.TapPath("HnitWnd/_BtmPanel/_CloseBtn"));
    d.StepMs(800);
    app::TapTile(d, lone);
    d.StepMs(3000);
    EXPECT_EQ(probe.Count(MsgID::OpenResultWnd), 0u);
    EXPECT_EQ(probe.Count(MsgID::UpLv), 0u);
    EXPECT_EQ(probe.Count(MsgID::UmengLvSuccess), 0u);
    EXPECT_EQ(Live(), tiles) << "the level is dealt again";
}

namespace {
// Taps one free pair at once (two taps); false when none is left.
bool TapOnePair(app::AppDriver& d) {
    auto p = FreePair();
    if (!p) return false;
    app::TapTile(d, p->first);
    app::TapTile(d, p->second);
    return true;
}
}  // namespace

// Two matches half a second apart keep the match display in until 1.7 s
// after the later one began; it then goes out.
TEST(Mahjong, TheMatchDisplayStaysForTheLatestMatch) {
    auto run = Booted(27);
    auto& d = *run;
    Msg::Send(MsgID::MahjongOpen, 0);
    d.StepMs(3000);
    ASSERT_GE(Live(), 6);
    ASSERT_TRUE(TapOnePair(d));
    d.StepMs(500);
    ASSERT_TRUE(TapOnePair(d));
    d.StepMs(1400);  // 1.9 s after the first match: its own time is up
    EXPECT_TRUE(shown(d, "MajongWnd/_Peng2"));
    d.StepMs(1000);  // 2.4 s after the second
    EXPECT_FALSE(shown(d, "MajongWnd/_Peng2"));
}
