#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/MessagerBase.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgResults.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/ui/UIRoot.h"
#include "games/dice/managers/ContinueMgr.h"
#include "games/dice/managers/DiceMgr.h"
#include "games/dice/managers/DiceResultMgr.h"
#include "games/dice/play/DiceStore.h"
#include "games/dice/play/GameCenter.h"
#include "games/dice/play/GlobalData.h"
#include "games/dice/testing/DiceUiRun.h"
#include "games/dice/windows/ContinueWnd.h"
#include "games/dice/windows/DiceHighScore.h"
#include "games/dice/windows/DiceResultWnd.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/UIPackage.h"
#include "shell/testing/BusProbe.h"

namespace fs = std::filesystem;

namespace {

using uitest::FakeAds;

// The dice game with its revive and result managers over a data folder.
struct ReviveRun : uitest::DiceUiRun {
    explicit ReviveRun(const fs::path& data) : DiceUiRun(data, 7) {
        cont = std::make_unique<Dice::ContinueMgr>();
        cont->InitMgr();
        result = std::make_unique<Dice::DiceResultMgr>();
        result->InitMgr();
        ads = std::make_unique<FakeAds>();
        probe = std::make_unique<BusProbe>(std::initializer_list<MsgID>{
            MsgID::PlayClipSound, MsgID::OpenContinue, MsgID::OpenDiceResultWnd, MsgID::OpenDiceHighScoreWnd,
            MsgID::UpLv, MsgID::DiceRestart});
        Msg::Send(MsgID::OpenDiceWnd);
        Step(500);
    }
    ~ReviveRun() override { PlayerPrefsMgr().OnApplicationQuit(); }
    // 25 dice, no two neighbours alike: no merge, no free cell.
    void FillBoard() {
        for (int32_t x = 0; x < 5; ++x)
            for (int32_t y = 0; y < 5; ++y)
                game()._Board.SetValue(x * 100 + y, (x + y) % 2 + 1, Dice::SUPER_DICE::NONE, 0);
        Dice::GameCenter::SyncViews();
    }
    // A full board ends the turn; the no-move notice runs its 2 s and closes.
    void FullTurn() {
        FillBoard();
        Dice::GameCenter::OtCheck();
        Step(2600);
    }
    Dice::ContinueWnd* Offer() {
        auto* w = cont->_Wnd.get();
        return w && w->_IsShow() ? w : nullptr;
    }
    size_t Sounds(const std::string& name) {
        size_t n = 0;
        for (auto& s : probe->Of(MsgID::PlayClipSound)) n += s == name;
        return n;
    }

    std::unique_ptr<Dice::ContinueMgr> cont;
    std::unique_ptr<Dice::DiceResultMgr> result;
    std::unique_ptr<FakeAds> ads;
    std::unique_ptr<BusProbe> probe;
};

class DiceReviveTest : public ::testing::Test {
protected:
    uitest::TempDir data{"revive"};
};

}  // namespace

// A watched video revives: nine dice leave the full board 1 s after the
// window closes, input is held for 2 s, the next pieces are singles and the
// board is saved with the sixteen left.
TEST_F(DiceReviveTest, VideoReviveClearsNineCells) {
    ReviveRun run(data);
    run.ads->video = true;
    run.FillBoard();
    Dice::GameCenter::OtCheck();
    run.Step(600);
    run.Shot("revive-nullstep.png");
    run.Step(2000);
    EXPECT_EQ(run.Sounds("骰子-游戏失败"), 1u);
    ASSERT_EQ(run.probe->Count(MsgID::OpenContinue), 1u);
    EXPECT_EQ(run.game()._Data._Life, 2);
    EXPECT_EQ(run.game()._Factory._SingleCount, 2);
    auto* w = run.Offer();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->_LookAdsBtn->visible());
    EXPECT_FALSE(w->_ContinueBtn->visible());
    run.Step(1200);
    run.Shot("revive-continue.png");

    run.Tap(w->_LookAdsBtn);
    EXPECT_EQ(run.ads->videosShown, 1);
    run.Step(900);
    EXPECT_EQ(run.game()._Board.Count(), 25);
    run.Step(300);
    EXPECT_EQ(run.game()._Board.Count(), 16);
    EXPECT_FALSE(Dice::GlobalData::_CanTouch());
    run.Step(800);
    EXPECT_EQ(run.Sounds("骰子-结束骰子落下"), 1u);
    EXPECT_TRUE(Dice::GlobalData::_Start);
    run.Step(1200);
    EXPECT_TRUE(Dice::GlobalData::_CanTouch());
    // The board as saved holds the same sixteen dice.
    Dice::DiceGame saved;
    saved._History.LoadHistory(Dice::DiceStore::LoadBoard(), 3, saved._Board, 0);
    EXPECT_EQ(saved._Board.Count(), 16);
    EXPECT_EQ(run.probe->Count(MsgID::OpenDiceResultWnd), 0u);
}

// Four full boards in one game: three offers, the fourth ends the game right
// after the notice. A video that reports no reward changes nothing.
TEST_F(DiceReviveTest, ThreeRevivesThenGameOver) {
    ReviveRun run(data);
    run.ads->video = true;
    run.ads->watched = false;
    run.FullTurn();
    ASSERT_TRUE(run.Offer());
    run.Tap(run.Offer()->_LookAdsBtn);
    run.Step(500);
    ASSERT_TRUE(run.Offer()) << "an unwatched video keeps the offer open";
    run.ads->watched = true;
    run.Tap(run.Offer()->_LookAdsBtn);
    run.Step(1500);
    for (int i = 0; i < 2; ++i) {
        run.FullTurn();
        ASSERT_TRUE(run.Offer());
        run.Tap(run.Offer()->_LookAdsBtn);
        run.Step(1500);
    }
    EXPECT_EQ(run.probe->Count(MsgID::OpenContinue), 3u);
    EXPECT_EQ(run.game()._Data._Life, 0);
    run.FullTurn();
    EXPECT_EQ(run.probe->Count(MsgID::OpenContinue), 3u);
    EXPECT_EQ(run.game()._Board.Count(), 0);
    EXPECT_FALSE(Dice::GlobalData::_Start);
    run.Step(2100);
    EXPECT_EQ(run.ads->interstitials, 1);
    EXPECT_EQ(run.probe->Count(MsgID::OpenDiceResultWnd), 1u);
}

// The countdown holds while the shop is open and goes on where it stopped;
// at 0 with no rewarded interstitial the offer is declined: the board flies
// to the bar, the revive is spent, and the result window follows 2 s later.
TEST_F(DiceReviveTest, CountdownHoldsInShopThenDeclines) {
    ReviveRun run(data);
    run.game()._Data.SetScore(500);
    run.FullTurn();
    auto* w = run.Offer();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->_LookAdsBtn->visible());
    EXPECT_FALSE(w->_LookAdsBtn->enabled());
    run.Step(3000);
    const int32_t left = w->_Time;
    EXPECT_LT(left, 7000);
    EXPECT_EQ(w->_Number->text(), std::to_string((left + 999) / 1000));
    run.ads->shopOpen = true;
    run.Step(5000);
    EXPECT_EQ(w->_Time, left);
    run.ads->shopOpen = false;
    run.Step(left - 100);
    EXPECT_TRUE(run.Offer());
    EXPECT_GE(run.Sounds("结束合计时"), 7u);
    run.Step(200);
    EXPECT_EQ(w->_Number->text(), "0");
    run.Step(800);
    EXPECT_FALSE(run.Offer());
    EXPECT_EQ(run.game()._Data._Life, 2);
    EXPECT_EQ(run.game()._Board.Count(), 0);
    EXPECT_EQ(Dice::DiceStore::LoadBoard(), "");
    EXPECT_EQ(run.game()._Data._Score(), 500) << "the score stays until the result closes";
    run.Step(2100);
    EXPECT_EQ(run.probe->Count(MsgID::OpenDiceResultWnd), 1u);
    // Game over with a full board: the collect sound for every third die and its own series.
    EXPECT_GE(run.Sounds("骰子-收集"), 9u + 9u);
}

// The result window: experience by the score, the best-score window for a
// set or matched best (and no fail count), and its replay starting a new game.
TEST_F(DiceReviveTest, ResultWindowExperienceBestAndReplay) {
    struct Case {
        int32_t score, best, exp;
        bool highScore;
    };
    for (const Case c : {Case{1000, 2000, 10, false}, Case{999, 999, 7, true}, Case{299, 100, 0, true},
                         Case{300, 301, 7, false}}) {
        SCOPED_TRACE(c.score);
        ReviveRun run(data);
        run.game()._Data._HigthScore = c.best;
        run.game()._Data.SetScore(c.score);
        const int32_t fails = run.game()._Data._FailIndex;
        Dice::GameCenter::GameOverWnd();
        run.Step(2100);
        ASSERT_EQ(run.probe->Count(MsgID::OpenDiceResultWnd), 1u);
        EXPECT_EQ(run.probe->Of(MsgID::UpLv), std::vector<std::string>{std::to_string(c.exp)});
        EXPECT_EQ(run.game()._Data._FailIndex, fails + (c.highScore ? 0 : 1));
        run.Step(1100);
        if (c.score == 1000) run.Shot("revive-result.png");
        EXPECT_EQ(run.probe->Count(MsgID::OpenDiceHighScoreWnd), c.highScore ? 1u : 0u);
        EXPECT_EQ(run.Sounds("骰子-最高分"), c.highScore ? 1u : 0u);
        run.Step(1200);
        if (c.score == 999) run.Shot("revive-highscore.png");
        auto* wnd = run.result->_Wnd.get();
        ASSERT_TRUE(wnd && wnd->_IsShow());
        if (c.highScore) {
            // A tap anywhere closes the best-score window.
            run.host->PointerDown(360, 200);
            run.host->StepFrames(1);
            run.host->PointerUp(360, 200);
            run.Step(500);
            EXPECT_FALSE(run.result->_HighScoreWnd->_IsShow());
        }
        EXPECT_TRUE(wnd->IsCanTouch());
        run.Tap(wnd->_ReplayBtn);
        run.Step(600);
        EXPECT_EQ(run.probe->Count(MsgID::DiceRestart), 1u);
        EXPECT_EQ(run.game()._Data._Score(), 0);
        EXPECT_EQ(run.game()._Data._Life, 3);
        EXPECT_TRUE(Dice::GlobalData::_Start);
        EXPECT_EQ(run.game()._Data._HigthScore, std::max(c.best, c.score));
    }
}

// The no-move notice closes at a tap before its time and runs its callback
// once, though its timer ends later; a negative time falls back to 2 s.
TEST_F(DiceReviveTest, NullStepClosesOnceByTapOrTime) {
    ReviveRun run(data);
    int calls = 0;
    Msg::Send(MsgID::OpenDiceNullStep, std::string("无法继续操作"), 5, [&calls] { ++calls; });
    run.Step(500);
    run.host->PointerDown(360, 200);
    run.host->StepFrames(1);
    run.host->PointerUp(360, 200);
    run.Step(500);
    EXPECT_EQ(calls, 1);
    run.Step(5000);
    EXPECT_EQ(calls, 1);

    Msg::Send(MsgID::OpenDiceNullStep, std::string("无法继续操作"), -3, [&calls] { ++calls; });
    run.Step(1800);
    EXPECT_EQ(calls, 1);
    run.Step(600);
    EXPECT_EQ(calls, 2);
}
