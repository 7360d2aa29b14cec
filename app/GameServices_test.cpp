#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/AppDriver.h"
#include "games/blocks/Els1010.h"
#include "games/mahjong/GameLevels.h"
#include "games/water/GameEventListen.h"
#include "engine/Log.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/GameCenter.h"
#include "gui/GComponent.h"
#include "gui/GList.h"
#include "gui/GObject.h"
#include "phone/gameservices/GameServices.h"
#include "services/ranking/GameServicesIds.h"
#include "shell/achievements/ChengjiuTips.h"

namespace fs = std::filesystem;

namespace {
bool shown(const app::AppDriver& d, const std::string& path) {
    auto o = d.Find(path);
    return o && o->visible() && !o->isDisposed() && o->parent();
}

void shot(app::AppDriver& d, const char* env) {
    if (const char* file = std::getenv(env)) d.Screenshot(file);
}

int64_t ask(MsgID id) {
    IMsgRst* r = Msg::Send(id);
    return r ? r->_L() : -1;
}

std::string id(GameServicesIds::Board b) { return GameServicesIds::BoardId(b); }

// The main window after the silent sign-in, 2 s after the services first run.
void toMainSignedIn(app::AppDriver& d) {
    for (int i = 0; i < 40 && !(shown(d, "MainWnd") && phone::GameServices::Get().authenticated()); ++i) d.StepMs(200);
    ASSERT_TRUE(shown(d, "MainWnd"));
    ASSERT_TRUE(phone::GameServices::Get().authenticated());
}

// Into the dice game, then a score that is a new best: the game reports it.
void diceBest(app::AppDriver& d, int32_t score) {
    if (!shown(d, "DiceMain")) {
        ASSERT_TRUE(d.TapPath("MainWnd/_Panel/0"));
        d.StepMs(1000);
    }
    ASSERT_TRUE(Dice::GameCenter::_Game);
    auto& data = Dice::GameCenter::_Game->_Data;
    Dice::GameCenter::ScoreChanged(data.ScoreAdd(score - data._Score()));
}
}  // namespace

TEST(GameServicesApp, TheTrophyButtonOpensTheAchievementWindow) {
    auto run = app::AppDriver::Fresh(7);
    auto& d = *run;
    d.StepMs(3000);
    ASSERT_TRUE(d.TapPath("MainWnd/_ChengjiuBtn"));
    d.StepMs(800);
    ASSERT_TRUE(shown(d, "ChengjiuWnd"));
    EXPECT_EQ(d.Text("ChengjiuWnd/_BtmPanel/title"), "Achievements!");
    auto list = d.Find("ChengjiuWnd/_List");
    ASSERT_TRUE(list && list->asList());
    EXPECT_EQ(list->asList()->numItems(), 10);
    // First one in table order: the login days, counted once at start.
    auto first = list->asCom()->GetChildAt(0);
    ASSERT_TRUE(first && first->asCom());
    EXPECT_EQ(first->asCom()->GetChild("title")->text(), "Persistence");
    EXPECT_TRUE(first->asCom()->GetChild("bar")->visible());
    EXPECT_FALSE(first->asCom()->GetChild("_lvCoin")->visible());
    shot(d, "PP_CHENGJIU_SHOT");
    ASSERT_TRUE(d.TapPath("ChengjiuWnd/_BtmPanel/_CloseBtn"));
    d.StepMs(800);
    EXPECT_FALSE(shown(d, "ChengjiuWnd"));
    EXPECT_TRUE(shown(d, "MainWnd"));
}

// A best of 1200 in the dice game reaches the first dice task's target: its
// achievement is toasted with its step, the services get the step and the board the score.
TEST(GameServicesApp, ATaskCompletedInTheDiceGameToastsItsAchievement) {
    auto run = app::AppDriver::Fresh(7);
    auto& d = *run;
    toMainSignedIn(d);
    diceBest(d, 1200);
    d.StepMs(400);
    ASSERT_TRUE(shown(d, "TipWnd"));
    EXPECT_EQ(d.Text("TipWnd/tips/title"), "Natural Talent");
    EXPECT_EQ(d.Text("TipWnd/tips/lvLab"), "lv.1");
    shot(d, "PP_TOAST_SHOT");
    auto& gs = phone::GameServices::Get();
    EXPECT_EQ(gs.AchievementSteps("pp.achievement.natural_master"), 1);
    auto board = gs.Standings(id(GameServicesIds::DiceBest));
    bool mine = false;
    for (auto& r : board) mine = mine || (r.playerId == gs.playerId() && r.score == 1200);
    EXPECT_TRUE(mine);
    // The toast takes no touches and leaves once it has played.
    auto tip = d.Find("TipWnd");
    EXPECT_FALSE(tip->touchable());
    d.StepMs(3000);
    EXPECT_FALSE(shown(d, "TipWnd"));
    EXPECT_TRUE(shown(d, "DiceMain"));
}

// The step reached is remembered: a later run toasts and sends only a higher one.
TEST(GameServicesApp, AnAchievementStepIsToastedAndSentOnceAcrossRuns) {
    fs::path dir = fs::temp_directory_path() / ("pp-ach-runs-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::Log::SetConsoleEnabled(false);
    auto increments = [] {
        size_t n = 0;
        for (auto& c : phone::GameServices::Get().calls()) n += c.rfind("achievement.increment", 0) == 0 ? 1 : 0;
        return n;
    };
    {
        app::AppDriver d(dir.string(), 7);
        toMainSignedIn(d);
        diceBest(d, 1200);
        diceBest(d, 1300);  // the same step again: nothing new
        d.StepMs(3500);
        EXPECT_EQ(increments(), 1u);
        EXPECT_FALSE(shown(d, "TipWnd"));
        d.StepMs(1200);  // the stores write back
    }
    PlayerPrefsMgr::Clear();
    {
        app::AppDriver d(dir.string(), 7);
        toMainSignedIn(d);
        phone::GameServices::Get().ClearCalls();
        diceBest(d, 1400);
        d.StepMs(300);
        EXPECT_FALSE(shown(d, "TipWnd"));
        EXPECT_EQ(increments(), 0u);
        diceBest(d, 5200);  // step 2
        d.StepMs(300);
        ASSERT_TRUE(shown(d, "TipWnd"));
        EXPECT_EQ(d.Text("TipWnd/tips/lvLab"), "lv.2");
        EXPECT_EQ(increments(), 1u);
        // The services count steps: one more, two in all.
        EXPECT_EQ(phone::GameServices::Get().AchievementSteps("pp.achievement.natural_master"), 2);
    }
    PlayerPrefsMgr::Clear();
    fs::remove_all(dir);
    engine::Log::SetConsoleEnabled(true);
}

// The level button opens the platform's leaderboard screen on the board last
// scored on, with the player's row marked; a tap closes it.
TEST(GameServicesApp, TheLeaderboardButtonOpensTheOverlayWithThePlayersRow) {
    auto run = app::AppDriver::Fresh(7);
    auto& d = *run;
    toMainSignedIn(d);
    Msg::Send(MsgID::ReportScore, id(GameServicesIds::WaterLevel), int64_t{30});
    ASSERT_TRUE(d.TapPath("MainWnd/_LvBtn"));
    d.StepMs(200);
    auto& o = phone::GameServices::Get().overlay();
    ASSERT_TRUE(o.active());
    EXPECT_EQ(o.board(), 1);
    bool mine = false;
    for (auto& r : o.rows()) mine = mine || (r.mine && r.score == 30);
    EXPECT_TRUE(mine);
    shot(d, "PP_PHB_SHOT");
    // While it is up the game beneath takes no touch.
    d.host().Tap(360, 1000);
    d.StepMs(200);
    EXPECT_FALSE(o.active());
    EXPECT_TRUE(shown(d, "MainWnd"));

    // The pause window's leaderboard button opens it too.
    ASSERT_TRUE(d.TapPath("MainWnd/_Panel/0"));
    d.StepMs(1000);
    ASSERT_TRUE(d.TapPath("DiceMain/_Pause"));
    d.StepMs(800);
    ASSERT_TRUE(d.TapPath("WaterPauseWnd/_PhbBtn"));
    d.StepMs(200);
    EXPECT_TRUE(o.active());
    d.host().BackKey();
    d.StepMs(100);
    EXPECT_FALSE(o.active());
    EXPECT_TRUE(shown(d, "WaterPauseWnd"));

    // The game's own leaderboard window (nothing in the shell opens it) closes by its button.
    Msg::Send(MsgID::OpenPhb);
    d.StepMs(400);
    ASSERT_TRUE(shown(d, "PhbWnd"));
    ASSERT_TRUE(d.TapPath("PhbWnd/_ExitBtn"));
    d.StepMs(400);
    EXPECT_FALSE(shown(d, "PhbWnd"));
}

// What the games call: a report per board, the live comparison started by
// the main window and fed by the game, and the three questions.
TEST(GameServicesApp, TheGamesReportsReachTheirBoardsAndTheComparison) {
    auto run = app::AppDriver::Fresh(7);
    auto& d = *run;
    auto& gs = phone::GameServices::Get();
    d.StepMs(500);
    // Signed out: a report is dropped.
    Msg::Send(MsgID::ReportScore, id(GameServicesIds::MahjongLevel), int64_t{5});
    toMainSignedIn(d);
    EXPECT_EQ(gs.Standings(id(GameServicesIds::MahjongLevel)).size(), 50u);
    for (auto b : {GameServicesIds::DiceBest, GameServicesIds::WaterLevel, GameServicesIds::MahjongLevel,
                   GameServicesIds::BlockBest}) {
        Msg::Send(MsgID::ReportScore, id(b), int64_t{7});
        EXPECT_EQ(gs.Standings(id(b)).size(), 51u) << id(b);
    }
    gs.ClearCalls();
    Msg::Send(MsgID::ReportScore, std::string("board_dice_best"), int64_t{9});  // not a board
    EXPECT_TRUE(gs.calls().empty());

    // The block puzzle: the main window starts the comparison on its board.
    EXPECT_EQ(ask(MsgID::GetRank), 0);
    Msg::Send(MsgID::BeginRealTimePhb, id(GameServicesIds::BlockBest));
    d.StepMs(400);
    auto board = gs.Standings(id(GameServicesIds::BlockBest));
    int64_t myRank = board.back().playerId == gs.playerId() ? board.back().rank : 0;
    ASSERT_EQ(myRank, 51);
    EXPECT_EQ(ask(MsgID::GetMyRank), 51);
    EXPECT_EQ(ask(MsgID::GetPreScore), board[49].score);
    EXPECT_EQ(ask(MsgID::GetRank), 51);
    Msg::Send(MsgID::CompareScore, static_cast<int32_t>(board[40].score + 1));
    EXPECT_EQ(ask(MsgID::GetPreScore), board[39].score);
    EXPECT_EQ(ask(MsgID::GetRank), 41);

    // Twenty seconds on, passing the next entry shows "passed rank N" over the game.
    d.StepMs(20000);
    Msg::Send(MsgID::CompareScore, static_cast<int32_t>(board[39].score + 1));
    d.StepMs(300);
    ASSERT_TRUE(shown(d, "TipWnd"));
    EXPECT_EQ(d.Text("TipWnd/tips/title"), "Passed rank 40!");
    shot(d, "PP_RANK_SHOT");

    // Past the whole page (ranks 36 to 51): the refresh brings the entries above.
    Msg::Send(MsgID::CompareScore, static_cast<int32_t>(board[35].score + 1));
    EXPECT_EQ(ask(MsgID::GetPreScore), 0);
    EXPECT_EQ(ask(MsgID::GetRank), 36);
    Msg::Send(MsgID::RefashPhb);
    d.StepMs(400);
    EXPECT_EQ(ask(MsgID::GetPreScore), board[34].score);
    EXPECT_EQ(ask(MsgID::GetRank), 36);
}

TEST(GameServicesApp, TheWaterSortAndBlockPuzzleReportToTheirOwnBoards) {
    auto run = app::AppDriver::Fresh(7);
    auto& d = *run;
    auto& gs = phone::GameServices::Get();
    toMainSignedIn(d);
    auto mine = [&](GameServicesIds::Board b) -> int64_t {
        for (auto& row : gs.Standings(id(b)))
            if (row.playerId == gs.playerId()) return row.score;
        return -1;
    };
    // A completed water level is the level reported.
    WaterSort::GameEventListen::ReportLevel(12);
    EXPECT_EQ(mine(GameServicesIds::WaterLevel), 12);
    // A new block best.
    ASSERT_NE(Els1010::_Inst, nullptr);
    Els1010::_Inst->SetScore(4321);
    EXPECT_EQ(mine(GameServicesIds::BlockBest), 4321);
    // The highest mahjong level, as it rises.
    EXPECT_EQ(mine(GameServicesIds::MahjongLevel), -1);
    GameLevels::_MaxLevel(GameLevels::_MaxLevel() + 3);
    EXPECT_EQ(mine(GameServicesIds::MahjongLevel), GameLevels::_MaxLevel());
}
