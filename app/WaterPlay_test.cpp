// The water sort played through the whole app on the headless host: pours,
// undo, the extra bottle, the win and its window, and the cases that must
// not strand or double-pay the player.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppDriver.h"
#include "engine/SoftwareTarget.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/water/DefinePanel.h"
#include "games/water/DefineUI.h"
#include "games/water/GameEventListen.h"
#include "games/water/GameOverWnd.h"
#include "games/water/GameWnd.h"
#include "games/water/Guide.h"
#include "games/water/WaterRewardWnd2.h"
#include "games/water/model/GameParams.h"
#include "games/water/model/WaterSolver.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GObject.h"
#include "gui/GRoot.h"
#include "shell/misc/DataLogWnd.h"
#include "shell/online/SignWnd.h"

using WaterSort::GameEventListen;
using WaterSort::GameParams;

namespace {

// Gives each test a fresh app and two ways to look at a bottle: Board reads the model, which
// changes as soon as a pour is accepted, and Shown reads the colours on the view, which follow as
// the animation runs. Tests step app time between the two to see them agree again.
class WaterPlay : public ::testing::Test {
protected:
    void SetUp() override {
        run = app::AppDriver::Fresh(5);
        run->StepMs(3000);
        // Read only after the app has had three seconds to start. The fixture does not own this
        // object.
        mgr = GameEventListen::_Inst;
        ASSERT_TRUE(mgr);
    }
    // Starts level lv past the tutorial (or with it, when asked).
    void Play(int32_t lv, bool tutorial = false) {
        // The tutorial flag and the level are set before the message, because opening the game is
        // what reads them: 1 marks the tutorial as done, 0 lets it run.
        PlayerPrefsMgr::SetInt(WaterSort::Guide::_Key, tutorial ? 0 : 1);
        GameParams::_CurLv = lv;
        Msg::Send(MsgID::OpenWaterSort);
        run->StepMs(900);
    }
    WaterSort::DefinePanel& Panel() { return *mgr->_GameWnd->_DefinePanel; }
    // Colours are listed from the top of the bottle down, with 0 for an empty unit.
    Bottle::Units Board(size_t i) { return mgr->_Ctrl->_Group._Bottles[i]._Waters; }
    Bottle::Units Shown(size_t i) { return Panel()._Defines[i]->ShownColors(); }
    // A fatal assertion leaves only this helper, so the calling test goes on after a missed tap,
    // already marked as failed.
    void Tap(int i) { ASSERT_TRUE(run->TapPath("WaterGameWnd/root/bottle" + std::to_string(i))); }
    // The first tap lifts the bottle and the second chooses the target. This returns with the pour
    // still in flight, so callers step time themselves when they need it settled.
    void Pour(int from, int to) {
        Tap(from);
        run->StepMs(250);
        Tap(to);
    }
    bool Shown(const std::string& path) {
        auto o = run->Find(path);
        return o && o->visible() && !o->isDisposed() && o->parent();
    }
    // The environment variable names the output file; no picture is taken when it is unset.
    void Shot(const char* env) {
        if (const char* f = std::getenv(env)) run->Screenshot(f);
    }
    std::unique_ptr<app::AppDriver> run;
    GameEventListen* mgr = nullptr;
};

// Level 3: [9,9,11,9] [13,13,11,11] [13,13,9,11] and two empty bottles.
TEST_F(WaterPlay, APourMovesTheTopRunUndoRestoresItAndTwoPoursRunAtOnce) {
    Play(3);
    ASSERT_EQ(Panel()._Defines.size(), 5u);
    // The top run of bottle 0 is two units of 9, so both move into the empty bottle 3. The 9 at
    // the bottom stays, because the 11 lies between.
    Pour(0, 3);
    // The board is in its after-pour state at once; the views catch up.
    EXPECT_EQ(Board(0), (Bottle::Units{0, 0, 11, 9}));
    EXPECT_EQ(Board(3), (Bottle::Units{0, 0, 9, 9}));
    EXPECT_TRUE(Panel()._HavePoureding());
    // A second pour while the first is still in flight.
    run->StepMs(100);
    Pour(1, 4);
    // With the 250 ms inside Pour, the first pour is now 950 ms old and should be streaming into
    // bottle 3.
    run->StepMs(600);
    Shot("PP_WATER_SHOT_TWO_POURS");
    EXPECT_EQ(Panel()._Defines[3]->_Poureding, 1) << "receiving its stream";
    run->StepMs(2500);
    EXPECT_FALSE(Panel()._HavePoureding());
    EXPECT_EQ(Board(1), (Bottle::Units{0, 0, 11, 11}));
    EXPECT_EQ(Board(4), (Bottle::Units{0, 0, 13, 13}));
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Shown(i), Board(i)) << "view " << i;

    // Undo twice walks back to the start; a third has nothing left.
    const int32_t freeBack = GameParams::_FreeBackNum;
    // Undo works from the last step back: the first tap returns the 13s to bottle 1, the second
    // returns the 9s to bottle 0. Each one uses up a free undo.
    ASSERT_TRUE(run->TapPath("WaterGameWnd/_BackBtn"));
    ASSERT_TRUE(run->TapPath("WaterGameWnd/_BackBtn"));
    run->StepMs(100);
    EXPECT_EQ(Board(0), (Bottle::Units{9, 9, 11, 9}));
    EXPECT_EQ(Board(1), (Bottle::Units{13, 13, 11, 11}));
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Shown(i), Board(i)) << "view " << i;
    EXPECT_EQ(GameParams::_FreeBackNum, freeBack - 2);
    ASSERT_TRUE(run->TapPath("WaterGameWnd/_BackBtn"));
    EXPECT_EQ(GameParams::_FreeBackNum, freeBack - 2) << "nothing to undo costs nothing";
}

TEST_F(WaterPlay, UndoAndAddWaitWhileABottleIsMoving) {
    Play(3);
    Pour(0, 3);
    run->StepMs(100);
    const int32_t freeBack = GameParams::_FreeBackNum;
    // The taps do reach the buttons, but the game refuses both while the pour is under way: no
    // free undo is spent, no bottle is added and the poured board stays.
    ASSERT_TRUE(run->TapPath("WaterGameWnd/_BackBtn"));
    ASSERT_TRUE(run->TapPath("WaterGameWnd/_AddBtn"));
    EXPECT_EQ(GameParams::_FreeBackNum, freeBack);
    EXPECT_EQ(mgr->_Ctrl->_Group._Count(), 5);
    EXPECT_EQ(Board(3), (Bottle::Units{0, 0, 9, 9}));
}

TEST_F(WaterPlay, EveryStartForgetsTheUndoHistory) {
    Play(3);
    // This pour leaves a step in the history. Were it kept over the restart, an undo would put the
    // old board into the new game.
    Pour(0, 3);
    run->StepMs(2500);
    Msg::Send(MsgID::CloseWater);
    run->StepMs(500);
    Play(3);
    EXPECT_TRUE(mgr->_Ctrl->_StepGroup.empty());
    EXPECT_FALSE(mgr->Back());
}

TEST_F(WaterPlay, AnUndoPastTheExtraBottleLetsItComeBackWithoutAnotherCharge) {
    // Set before the level starts: the first add takes the count from 2 to 1, in memory and in the
    // saved value.
    GameParams::_FreeAddNum = 2;
    Play(3);
    Pour(0, 3);
    run->StepMs(2500);
    ASSERT_TRUE(run->TapPath("WaterGameWnd/_AddBtn"));
    run->StepMs(900);
    EXPECT_EQ(mgr->_Ctrl->_Group._Count(), 6);
    EXPECT_EQ(GameParams::_FreeAddNum, 1);
    EXPECT_EQ(PlayerPrefsMgr::GetInt(GameParams::_AddKey, -1), 1);
    // The undo pops the board from before the add: five bottles, the sixth view stays empty.
    ASSERT_TRUE(run->TapPath("WaterGameWnd/_BackBtn"));
    EXPECT_EQ(mgr->_Ctrl->_Group._Count(), 5);
    EXPECT_EQ(Panel()._Defines.size(), 6u);
    // The undo took the model from six bottles to five but left six views. Adding again brings the
    // model back to six with the count still at 1.
    ASSERT_TRUE(run->TapPath("WaterGameWnd/_AddBtn"));
    EXPECT_EQ(mgr->_Ctrl->_Group._Count(), 6);
    EXPECT_EQ(GameParams::_FreeAddNum, 1) << "the same bottle is not paid twice";
    EXPECT_EQ(Panel()._Defines.size(), 6u) << "the view is reused";
    ASSERT_TRUE(run->TapPath("WaterGameWnd/_AddBtn"));
    EXPECT_EQ(GameParams::_FreeAddNum, 1) << "one extra bottle per level";
}

TEST_F(WaterPlay, TheUndoAndAddButtonsFollowTheCoins) {
    GameParams::_FreeBackNum = 0;
    Play(3);
    auto title = [&] { return run->Text("WaterGameWnd/_BackBtn/title"); };
    const int32_t coins = Msg::GetCoins();
    // With no free undos left, the title shows how many the coins can buy, by whole division: 149
    // coins give 1. The 150 coins added below raise it by exactly 2.
    EXPECT_EQ(title(), std::to_string(coins / 75));
    Msg::Send(MsgID::InCome, 150);
    run->StepMs(50);
    EXPECT_EQ(title(), std::to_string((coins + 150) / 75));
}

// The win window is decided when its second is over, not when it was scheduled.
TEST_F(WaterPlay, LeavingOrRestartingBeforeTheWinWindowCancelsIt) {
    // Mode 0 closes the game and mode 1 restarts the level, both inside the second between the win
    // and its window.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Play(1);
        Pour(0, 1);
        run->StepMs(1300);  // the pour has settled, the win window is a second away
        ASSERT_TRUE(mgr->IsWin());
        if (mode == 0) Msg::Send(MsgID::CloseWater);
        else Msg::Send(MsgID::WaterRestart);
        // Twice the delay of the win window, so one that had not been cancelled would be open by
        // now.
        run->StepMs(2000);
        EXPECT_FALSE(Shown("GameOverWnd"));
        EXPECT_EQ(GameParams::_CurLv, 1) << "the level was not counted";
        // Closes the game in both modes, so the second round starts from the same state as the
        // first.
        Msg::Send(MsgID::CloseWater);
        run->StepMs(500);
    }
}

TEST_F(WaterPlay, AWinPausedBeforeItsWindowOpensItOnContinue) {
    Play(1);
    Pour(0, 1);
    run->StepMs(1300);
    // The pause falls in the second before the win window. The 2000 ms that follow would be enough
    // to open it if the pause did not hold it back.
    Msg::Send(MsgID::Pause);
    run->StepMs(2000);
    EXPECT_FALSE(Shown("GameOverWnd"));
    ASSERT_TRUE(run->TapPath("WaterPauseWnd/_ContinueBtn"));
    run->StepMs(2000);
    EXPECT_TRUE(Shown("GameOverWnd"));
    EXPECT_EQ(GameParams::_CurLv, 2);
}

TEST_F(WaterPlay, WinningPaysTheBarAndEveryFifteenthLevelTheBonus) {
    // Starting at 14 makes this win the fifteenth, which opens the bonus window and takes the
    // counter back to 0.
    GameParams::_RewardLv = 14;
    Play(7);
    // Sort level 7 with the solver's moves through the model-backed taps.
    const Levels* row = GameParams::GetCurLvCfg();
    ASSERT_TRUE(row);
    // Solved from the live board, after Play has filled it, so the bottle numbers in the moves are
    // the ones to tap.
    auto solved = WaterSort::WaterSolver::Solve(mgr->_Ctrl->_Group);
    ASSERT_TRUE(solved.solved);
    for (auto [a, b] : solved.moves) {
        Pour(a, b);
        // Each pour settles before the next, as a later move may need a bottle that is still busy.
        run->StepMs(2400);
    }
    run->StepMs(1500);
    ASSERT_TRUE(Shown("GameOverWnd"));
    EXPECT_EQ(GameParams::_CurLv, 8);
    EXPECT_EQ(GameParams::_RewardLv, 0);
    EXPECT_EQ(PlayerPrefsMgr::GetInt(GameParams::_RewardLvKey, -1), 0);
    ASSERT_TRUE(Shown("WaterRewardWnd2"));
    Shot("PP_WATER_SHOT_BONUS");
    // Read with the bonus window already open, so coins paid earlier for the win stay out of the
    // difference of 100.
    const int32_t coins = Msg::GetCoins();
    ASSERT_TRUE(run->TapPath("WaterRewardWnd2/_ClaimBtn"));
    run->StepMs(3000);
    EXPECT_FALSE(Shown("WaterRewardWnd2"));
    EXPECT_EQ(Msg::GetCoins(), coins + 100);
    EXPECT_TRUE(Shown("GameOverWnd")) << "the bonus closes over the win window";
    ASSERT_TRUE(run->TapPath("GameOverWnd/_NoThinkBtn"));
    run->StepMs(1500);
    EXPECT_EQ(run->Text("WaterGameWnd/title"), "Lv.8");
}

TEST(WaterWheel, BandsUnderThePointer) {
    // The window is built by itself, without the app, as only the step from pointer position to
    // coins is tested.
    WaterSort::GameOverWnd w;
    struct Case {
        float r;
        int32_t coins;
    };
    // The bands are not symmetric: 7.5 still pays 200 while -5.5 is already down to 150. Positions
    // -20, -22 and 25 pay 100.
    for (Case c : {Case{0, 200}, Case{-22, 100}, Case{-20, 100}, Case{7.5f, 200}, Case{-5.5f, 150}, Case{25, 100},
                   Case{10, 150}}) {
        w.SetPointer(c.r);
        EXPECT_EQ(w._CurNum, c.coins) << c.r;
    }
}

TEST_F(WaterPlay, ALevelThatCannotBePlayedMovesOnWithANotice) {
    // No board can be played for a level of -4, so the game falls back to level 1, saves that and
    // still shows a filled board.
    Play(-4);
    EXPECT_EQ(GameParams::_CurLv, 1);
    EXPECT_EQ(PlayerPrefsMgr::GetInt(GameParams::_CurLvKey, 0), 1);
    EXPECT_FALSE(mgr->_Ctrl->_Group._Bottles.empty());
    EXPECT_TRUE(Shown("WaterGameWnd"));
}

TEST_F(WaterPlay, TestHooksDoNothingWithoutTheirBottles) {
    Play(1);
    // The hooks are sent first with the game open and then after it has closed, when there are no
    // bottles for them to work on.
    Msg::Send(MsgID::TestPourWaterEffect);
    Msg::Send(MsgID::TestNormalWaterEffect);
    Msg::Send(MsgID::TestPullBottle, 30, 1);
    Msg::Send(MsgID::RefashTheme);
    Msg::Send(MsgID::RefashBgTheme);
    run->StepMs(1200);
    Msg::Send(MsgID::CloseWater);
    Msg::Send(MsgID::RefashTheme);
    Msg::Send(MsgID::RefashBottleTheme);
    Msg::Send(MsgID::TestPourWaterEffect);
    run->StepMs(100);
    // The game is closed already, and a second close must still be answered with 1.
    IMsgRst* r = Msg::Send(MsgID::CloseWater);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->_I(), 1);
}

// A tutorial that meets a board it does not fit ends instead of holding the
// player on a pour the rule refuses.
TEST_F(WaterPlay, ATutorialStepThatCannotRunEndsTheTutorial) {
    // Level 3 is used with the tutorial switched on because its board does not suit the second
    // tutorial step.
    Play(3, true);
    ASSERT_TRUE(mgr->_Guide->_OnGuide);
    // Step 1 lifts bottle 0 ([9,9,11,9]); step 2 would pour it onto bottle 1 (13 on top).
    Tap(0);
    run->StepMs(300);
    EXPECT_FALSE(mgr->_Guide->_OnGuide);
    EXPECT_EQ(Panel()._GuideIndex, -1);
    EXPECT_TRUE(Shown("WaterGameWnd/_PauseBtn"));
    Tap(3);  // bottle 0 lifted: pours freely into the empty bottle
    run->StepMs(2500);
    EXPECT_EQ(Board(3), (Bottle::Units{0, 0, 9, 9}));
}

}  // namespace

namespace {

// The largest board, with its extra bottle, stands between the title and the
// tools and inside the screen's width.
TEST_F(WaterPlay, TheLargestBoardFitsBetweenTheTitleAndTheTools) {
    // One free add lets the button work without a video. The level brings 15 bottles, and the
    // added one makes 16.
    GameParams::_FreeAddNum = 1;
    Play(1801);
    ASSERT_TRUE(run->TapPath("WaterGameWnd/_AddBtn"));
    run->StepMs(1000);
    ASSERT_EQ(Panel()._Defines.size(), 16u);
    Shot("PP_WATER_SHOT_LARGEST");
    EXPECT_EQ(run->Find("WaterGameWnd/_TipsLabel")->alpha(), 0) << "no tip at this level";
    // The limits are taken from the live layout, so moving the title or the tools moves them too.
    auto tools = run->Find("WaterGameWnd/_BackBtn")->globalRect();
    auto title = run->Find("WaterGameWnd/title")->globalRect();
    for (size_t i = 0; i < 16; ++i) {
        auto r = run->Find("WaterGameWnd/root/bottle" + std::to_string(i))->globalRect();
        EXPECT_GE(r.x, 0) << i;
        EXPECT_LE(r.x + r.w, 720) << i;
        EXPECT_GE(r.y, title.y + title.h) << i;
        EXPECT_LE(r.y + r.h, tools.y) << i;
    }
}

}  // namespace

namespace {

// The records window and the daily gift reach the water sort's stored values.
TEST_F(WaterPlay, TheRecordsRowAndTheSignInGiftUseTheStoredProgress) {
    GameParams::_CurLv = 12;
    // WaterSortText returns a stored function, so it is checked for being set before it is called.
    // AddDefineNum below works the same way, and the 1 passed to it is the number of bottles
    // given.
    ASSERT_TRUE(DataLogWnd::WaterSortText());
    EXPECT_EQ(DataLogWnd::WaterSortText()(), "[color=#3FFF11]12[/color]/3000");
    const int32_t before = GameParams::_FreeAddNum;
    ASSERT_TRUE(SignWnd::AddDefineNum());
    SignWnd::AddDefineNum()(1);
    EXPECT_EQ(GameParams::_FreeAddNum, before + 1);
    EXPECT_EQ(PlayerPrefsMgr::GetInt(GameParams::_AddKey, -1), before + 1);
}

}  // namespace

namespace {

// Leaving in mid-stream ends the pour's tweens with its views; coming back
// plays the level from its start, and pours work again.
TEST_F(WaterPlay, LeavingInMidStreamLeavesNothingRunning) {
    Play(3);
    Pour(0, 3);
    run->StepMs(500);
    // Shows that the stream really is being drawn at the moment of leaving; otherwise the test
    // would prove nothing.
    ASSERT_TRUE(Panel()._Defines[0]->_DrawLine);
    Msg::Send(MsgID::CloseWater);
    // Long enough for a tween left behind to run on and touch a view that is gone.
    run->StepMs(2000);
    EXPECT_FALSE(Shown("WaterGameWnd"));
    Play(3);
    EXPECT_EQ(Board(0), (Bottle::Units{9, 9, 11, 9}));
    EXPECT_FALSE(Panel()._HavePoureding());
    Pour(0, 3);
    run->StepMs(2500);
    EXPECT_EQ(Shown(3), (Bottle::Units{0, 0, 9, 9}));
    EXPECT_FALSE(Panel()._HavePoureding());
}

}  // namespace

#include "phone/ads/AdSimulator.h"

namespace {

// Adds a scripted rewarded video to the water sort fixture, for the buttons that are paid for by
// watching one.
class WaterVideo : public WaterPlay {
protected:
    // Waits for the simulated network's rewarded video, then scripts it watched.
    void VideoReady() {
        // Polls for up to 100 x 100 ms, ten seconds of app time, and stops as soon as a video is
        // loaded.
        for (int i = 0; i < 100 && !Msg::HasVideo(); ++i) run->StepMs(100);
        ASSERT_TRUE(Msg::HasVideo());
        // The script has to be in place before the tap that shows the video. The reward comes
        // before the close, so the show ends as earned.
        phone::AdSimulator::Get().ScriptShow(phone::AdNetwork::Primary, phone::AdKind::Rewarded,
                                             {phone::AdEvent::Opened, phone::AdEvent::Impression,
                                              phone::AdEvent::Reward, phone::AdEvent::Closed});
    }
};

TEST_F(WaterVideo, AWatchedVideoAddsTheBottleItEarned) {
    // Both the live count and the saved one are emptied, so the add button has nothing free to use
    // and must turn to the video.
    GameParams::_FreeAddNum = 0;
    PlayerPrefsMgr::SetInt(GameParams::_AddKey, 0);
    Play(3);
    VideoReady();
    ASSERT_TRUE(run->TapPath("WaterGameWnd/_AddBtn"));
    run->StepMs(1500);
    EXPECT_EQ(mgr->_Ctrl->_Group._Count(), 6);
    EXPECT_EQ(GameParams::_FreeAddNum, 0) << "earned and used at once";
    EXPECT_EQ(PlayerPrefsMgr::GetInt(GameParams::_AddKey, -1), 0);
}

TEST_F(WaterVideo, SkipWaitsForThePourAndCountsTheLevelOnce) {
    Play(3);
    VideoReady();
    // Two restarts are counted in advance, and the message below makes the third.
    GameParams::_WaterRestartNum = 2;
    Msg::Send(MsgID::WaterRestart);
    run->StepMs(900);
    ASSERT_TRUE(Shown("WaterGameWnd/_SkipBtn")) << "offered from the third restart with a video ready";
    Pour(0, 3);
    run->StepMs(100);
    // The tap lands but is refused, because the pour is only 100 ms old. The second tap comes
    // about three seconds later, when the board is at rest, and moves level 3 on to 4.
    ASSERT_TRUE(run->TapPath("WaterGameWnd/_SkipBtn"));
    run->StepMs(1000);
    EXPECT_EQ(GameParams::_CurLv, 3) << "no skip while a bottle moves";
    run->StepMs(2000);
    ASSERT_TRUE(run->TapPath("WaterGameWnd/_SkipBtn"));
    run->StepMs(1500);
    EXPECT_EQ(GameParams::_CurLv, 4);
    EXPECT_EQ(PlayerPrefsMgr::GetInt(GameParams::_CurLvKey, 0), 4);
    EXPECT_EQ(GameParams::_WaterRestartNum, 0);
    EXPECT_EQ(run->Text("WaterGameWnd/title"), "Lv.4");
    EXPECT_FALSE(Shown("GameOverWnd")) << "a skipped level opens no win window";
    EXPECT_FALSE(Shown("WaterGameWnd/_SkipBtn"));
}

}  // namespace

namespace {

TEST_F(WaterPlay, OnceTheFreeUndosAreGoneEachCostsSeventyFiveCoinsThenTheShopOpens) {
    GameParams::_FreeBackNum = 0;
    // Sends the difference, which may be negative, so the balance is 149 whatever the game starts
    // with. That pays for one undo at 75 and leaves 74, one coin short of the next.
    Msg::Send(MsgID::InCome, 149 - Msg::GetCoins());
    ASSERT_EQ(Msg::GetCoins(), 149);
    Play(3);
    Pour(0, 3);
    run->StepMs(2500);
    Pour(1, 4);
    run->StepMs(2500);
    ASSERT_TRUE(run->TapPath("WaterGameWnd/_BackBtn"));
    run->StepMs(100);
    EXPECT_EQ(Msg::GetCoins(), 74);
    EXPECT_EQ(Board(4), (Bottle::Units{0, 0, 0, 0}));
    EXPECT_EQ(run->Find("WaterGameWnd/_BackBtn")->asCom()->GetController("_Model")->selectedIndex(), 1)
        << "the price shows once nothing is left";
    // With 74 coins the undo is refused: the balance and the first pour stay as they are and the
    // shop opens instead.
    ASSERT_TRUE(run->TapPath("WaterGameWnd/_BackBtn"));
    run->StepMs(800);
    EXPECT_EQ(Msg::GetCoins(), 74);
    EXPECT_EQ(Board(3), (Bottle::Units{0, 0, 9, 9})) << "not undone";
    EXPECT_TRUE(Shown("ShopWnd"));
}

TEST_F(WaterPlay, LevelTipsByLevel) {
    struct Case {
        int32_t lv;
        std::string tip;  // English text, empty for none
        bool stays;       // a long tip stays, a short one fades
    };
    // Levels 3 and 5 share a text and differ only in whether it stays. Levels 7 and 110 lie
    // outside the ranges that have a tip.
    const Case cases[] = {{3, "Pour only onto the same colour on top", true},
                          {5, "Pour only onto the same colour on top", false},
                          {10, "Tip: masters sort with several bottles at once!", false},
                          {100, "Tip: masters sort with several bottles at once!", false},
                          {110, "", false},
                          {7, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        Play(c.lv);
        auto tip = run->Find("WaterGameWnd/_TipsLabel");
        if (c.tip.empty()) {
            EXPECT_EQ(tip->alpha(), 0);
        } else {
            EXPECT_EQ(run->Text("WaterGameWnd/_TipsLabel/title"), c.tip);
            run->StepMs(3000);
            // After three seconds a fading tip is below half opacity and a lasting one above it,
            // so the exact alpha does not matter.
            EXPECT_EQ(tip->alpha() > 0.5f, c.stays);
        }
        Msg::Send(MsgID::CloseWater);
        run->StepMs(300);
    }
}

}  // namespace

#include "shell/testing/BusProbe.h"

namespace {

TEST_F(WaterPlay, CompletingLevelOneReportsStoresAndCreditsIt) {
    Play(1);
    // Made after Play, so the messages sent while the level was opening are not in the counts.
    BusProbe probe({MsgID::ReportScore, MsgID::UpLv, MsgID::CompleteTask});
    Pour(0, 1);
    run->StepMs(3000);
    ASSERT_TRUE(Shown("GameOverWnd"));
    EXPECT_EQ(probe.Count(MsgID::ReportScore), 1u);
    auto lv = probe.Of(MsgID::UpLv);
    // Drops the zero entries and keeps the order: 10, 0, 3 becomes 10, 3.
    lv.erase(std::remove(lv.begin(), lv.end(), "0"), lv.end());  // the experience bar refreshing a level-up
    EXPECT_EQ(lv, (std::vector<std::string>{"10", "3"})) << "the window's, then the level's";
    const auto tasks = probe.Of(MsgID::CompleteTask);
    // Exactly one such entry: none would mean the task was not credited, two that it was credited
    // twice.
    EXPECT_EQ(std::count(tasks.begin(), tasks.end(), "1704,1,add"), 1);
    EXPECT_EQ(GameParams::_CurLv, 2);
    EXPECT_EQ(PlayerPrefsMgr::GetInt(GameParams::_CurLvKey, 0), 2);
    // The title must still name level 1, although _CurLv has already moved on to 2.
    EXPECT_NE(run->Text("GameOverWnd/title").find("Level 1"), std::string::npos) << "the completed level";
    run->StepMs(1200);
    EXPECT_EQ(run->Text("GameOverWnd/_Bar/title"), "1/15");
}

}  // namespace

// The bottles turn while they pour (turned pictures, drawn as triangles): every
// frame of it is the frame SDL alone draws.
TEST_F(WaterPlay, APourLooksTheSameDrawnByOurLoopsOrBySdl) {
    Play(3);
    Pour(0, 3);
    auto& h = run->host();
    gui::GRoot* root = gui::GRoot::inst();
    ASSERT_NE(root, nullptr);
    // Draws the present state without stepping time, so two calls in a row show the same moment.
    // The caches are off during the draw so that the whole tree is painted again and no earlier
    // picture is reused.
    auto picture = [&] {
        root->drawCaches = false;
        h.engine().InvalidateFrame();
        h.engine().Draw();
        root->drawCaches = true;
        // SDL batches its drawing, so the queue is flushed before the pixels are read from the
        // surface.
        SDL_RenderFlush(h.engine().renderer());
        auto* p = static_cast<uint32_t*>(h.surface()->pixels);
        // Pitch is in bytes, so a quarter of it is the row length in 32-bit pixels, with any
        // padding included.
        return std::vector<uint32_t>(p, p + h.surface()->h * (h.surface()->pitch / 4));
    };
    int compared = 0;
    for (int i = 0; i < 90; ++i) {
        h.StepFrame(16);
        // Compares every sixth frame, 0, 6 and so on up to 84, which makes the 15 expected below.
        if (i % 6 != 0) continue;
        auto ours = picture();
        engine::SetDirectDrawing(false);
        auto sdl = picture();
        // Switched back at once, so the frames stepped next and any later test draw in the usual
        // way.
        engine::SetDirectDrawing(true);
        EXPECT_TRUE(ours == sdl) << "frame " << i;
        ++compared;
    }
    EXPECT_EQ(compared, 15);
}
