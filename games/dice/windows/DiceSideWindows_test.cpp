#include <gtest/gtest.h>

#include <cstdlib>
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
#include "games/dice/managers/DiceMgr.h"
#include "games/dice/managers/MaskMgr.h"
#include "games/dice/managers/ReplayMgr.h"
#include "games/dice/managers/ShuffleShopMgr.h"
#include "games/dice/managers/StartMgr.h"
#include "games/dice/play/DiceDaily.h"
#include "games/dice/play/GameCenter.h"
#include "games/dice/play/GlobalData.h"
#include "games/dice/testing/DiceUiRun.h"
#include "games/dice/windows/MaskWnd.h"
#include "games/dice/windows/ReplayWnd.h"
#include "games/dice/windows/ShuffleShopWnd.h"
#include "games/dice/windows/StartEffectWnd.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/UIPackage.h"
#include "shell/testing/BusProbe.h"

namespace fs = std::filesystem;

namespace {

// Videos, interstitials and coins as the test scripts them.
struct FakeShell : MessagerBase {
    bool video = true;
    bool watched = true;
    int32_t coins = 1000;
    int32_t spent = 0;
    FakeShell() {
        Bind(MsgID::HasVideo, [this](IMsg*) -> IMsgRst* { return MsgRstBool::Get(video); });
        Bind(MsgID::ShowVideo, [this](IMsg* m) -> IMsgRst* {
            if (auto cb = static_cast<MsgCallBackBool*>(m)->_Cb) cb(watched);
            return MsgRstInt::One();
        });
        Bind(MsgID::ShowInterstitial, [](IMsg* m) -> IMsgRst* {
            if (auto cb = static_cast<MsgCallBackBool*>(m)->_Cb) cb(false);
            return MsgRstInt::Get(0);
        });
        Bind(MsgID::GetCoin, [this](IMsg*) -> IMsgRst* { return MsgRstInt::Get(coins); });
        Bind(MsgID::UseCoin, [this](IMsg* m) -> IMsgRst* {
            const int32_t n = static_cast<MsgInt*>(m)->_Value;
            if (n > coins) return MsgRstInt::Get(0);
            coins -= n;
            spent += n;
            return MsgRstInt::One();
        });
    }
};

// The dice game and its four side-window managers over a fresh data folder.
class DiceSideTest : public ::testing::Test, public uitest::UiRun {
protected:
    void SetUp() override {
        Start(data, Options(3).Utils());
        engine::SettingsStore::Current().SetInt("_IsGuideA", 1);
        dice = std::make_unique<Dice::DiceMgr>();
        dice->InitMgr();
        shop = std::make_unique<Dice::ShuffleShopMgr>();
        shop->InitMgr();
        start = std::make_unique<Dice::StartMgr>();
        start->InitMgr();
        replay = std::make_unique<Dice::ReplayMgr>();
        replay->InitMgr();
        mask = std::make_unique<Dice::MaskMgr>();
        mask->InitMgr();
        shell = std::make_unique<FakeShell>();
        probe = std::make_unique<BusProbe>(
            std::initializer_list<MsgID>{MsgID::PlayClipSound, MsgID::OpenShop, MsgID::DiceRestart,
                                         MsgID::OpenDailyResultWnd, MsgID::OpenMergeWnd});
    }
    void TearDown() override {
        PlayerPrefsMgr().OnApplicationQuit();
        probe.reset();
        shell.reset();
        mask.reset();
        replay.reset();
        start.reset();
        shop.reset();
        dice.reset();
        Stop();
    }
    size_t Sounds(const std::string& name) {
        size_t n = 0;
        for (auto& s : probe->Of(MsgID::PlayClipSound)) n += s == name;
        return n;
    }
    // For a look at the windows: PP_DICE_SIDE_SHOTS=<folder>.
    void Shot(const char* name) {
        if (const char* dir = std::getenv("PP_DICE_SIDE_SHOTS")) host->Screenshot(std::string(dir) + "/" + name + ".png");
    }
    Dice::ShuffleShopWnd* Shop() { return shop->_Wnd && shop->_Wnd->_IsShow() ? shop->_Wnd.get() : nullptr; }

    uitest::TempDir data{"dice-side"};
    std::unique_ptr<Dice::DiceMgr> dice;
    std::unique_ptr<Dice::ShuffleShopMgr> shop;
    std::unique_ptr<Dice::StartMgr> start;
    std::unique_ptr<Dice::ReplayMgr> replay;
    std::unique_ptr<Dice::MaskMgr> mask;
    std::unique_ptr<FakeShell> shell;
    std::unique_ptr<BusProbe> probe;
};

}  // namespace

// Every game start outside the first tutorial: the best comes in, then the
// start sound, then START, then the window closes by itself; it never takes a touch.
TEST_F(DiceSideTest, StartWindowPlaysItsChainAndCloses) {
    PlayerPrefsMgr::SetInt("_MaxScore", 321);
    Msg::Send(MsgID::OpenDiceWnd);
    Step(32);
    auto* w = start->_StartEffect.get();
    ASSERT_TRUE(w && w->_IsShow());
    Step(600);
    Shot("start");
    auto wnd = w->_Wnd();
    EXPECT_FALSE(wnd->touchable());
    EXPECT_EQ(wnd->GetChild("_Desc1")->text(), "321");
    EXPECT_FALSE(wnd->GetChild("_Desc3")->text().empty());
    EXPECT_EQ(Sounds("骰子-游戏开始"), 0u);
    Step(400);
    EXPECT_EQ(Sounds("骰子-游戏开始"), 1u);
    EXPECT_TRUE(w->_IsShow());
    Step(1500);
    EXPECT_FALSE(w->_Exist());
    // A new game plays it again.
    Msg::Send(MsgID::DiceRestart);
    Step(2500);
    EXPECT_EQ(Sounds("骰子-游戏开始"), 2u);
    EXPECT_FALSE(w->_Exist());
}

// The price is capped at 600; short of coins the shop opens and nothing is
// granted; a refused video grants nothing; a watched one or a purchase gives
// five shuffles, counts the grant, closes and runs the callback once.
TEST_F(DiceSideTest, ShuffleShopChargesAtMost600AndPaysOnlyForAVideoWatched) {
    struct Case {
        int32_t price, coins, charged;
    };
    for (const Case c : {Case{800, 1000, 600}, Case{300, 1000, 300}, Case{600, 600, 600}}) {
        shell->coins = c.coins;
        shell->spent = 0;
        int32_t calls = 0;
        Msg::Send(MsgID::OpenShuffleShop, c.price, 0, [&calls] { ++calls; });
        Step(400);
        auto* w = Shop();
        ASSERT_TRUE(w);
        if (c.price == 800) Shot("shuffle_shop");
        EXPECT_EQ(w->_Buy->title(), std::to_string(c.charged));
        const int32_t before = PlayerPrefsMgr::GetInt("_DiceShuffleCount", 5);
        Tap(w->_Buy);
        Step(400);
        EXPECT_EQ(shell->spent, c.charged) << c.price;
        EXPECT_EQ(PlayerPrefsMgr::GetInt("_DiceShuffleCount", 5), before + 5);
        EXPECT_EQ(dice->_Game._Data._ShuffleCount, before + 5);
        EXPECT_FALSE(Shop());
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_ShuffleBuy", 0), 3);

    shell->coins = 100;
    shell->spent = 0;
    Msg::Send(MsgID::OpenShuffleShop, 800, 0, [] {});
    Step(400);
    ASSERT_TRUE(Shop());
    Tap(Shop()->_Buy);
    Step(400);
    EXPECT_EQ(probe->Count(MsgID::OpenShop), 1u);
    EXPECT_EQ(shell->spent, 0);
    ASSERT_TRUE(Shop());

    shell->watched = false;
    Tap(Shop()->_WatchAd);
    Step(400);
    ASSERT_TRUE(Shop());
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_DiceShuffleCount", 5), 20);
    shell->watched = true;
    Tap(Shop()->_WatchAd);
    Step(400);
    EXPECT_FALSE(Shop());
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_DiceShuffleCount", 5), 25);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_ShuffleBuy", 0), 4);

    // No video loaded: the video button is off.
    shell->video = false;
    Msg::Send(MsgID::OpenShuffleShop, 100, 0, [] {});
    Step(400);
    ASSERT_TRUE(Shop());
    EXPECT_FALSE(Shop()->_WatchAd->enabled());
}

// No keeps the game; yes clears the board after the interstitial and starts
// a new game a second later.
TEST_F(DiceSideTest, ReplayWindowStartsOverOnlyOnYes) {
    Msg::Send(MsgID::OpenDiceWnd);
    Step(2500);
    dice->_Game._Board.SetValue(0, 3, Dice::SUPER_DICE::NONE, 0);
    dice->_Game._Data.SetScore(50);
    Msg::Send(MsgID::OpenReplayWnd);
    Step(400);
    auto wnd = replay->_Wnd->_Wnd();
    ASSERT_TRUE(wnd);
    Shot("replay");
    Tap(wnd->GetChild("_No"));
    Step(3000);
    EXPECT_FALSE(replay->_Wnd->_Exist());
    EXPECT_EQ(dice->_Game._Board.Count(), 1);
    EXPECT_EQ(probe->Count(MsgID::DiceRestart), 0u);

    Msg::Send(MsgID::OpenReplayWnd);
    Step(400);
    Tap(replay->_Wnd->_Wnd()->GetChild("_Yes"));
    Step(3500);
    EXPECT_EQ(dice->_Game._Board.Count(), 0);
    EXPECT_EQ(dice->_Game._Data._Score(), 0);
    EXPECT_EQ(probe->Count(MsgID::DiceRestart), 1u);
}

// A tap anywhere closes the card, and every close runs the stored callback.
TEST_F(DiceSideTest, MaskWindowClosesOnATapAndCallsBackEachTime) {
    int32_t calls = 0;
    for (int i = 1; i <= 2; ++i) {
        Msg::Send(MsgID::DiceMaskOpen, 0, 0, [&calls] { ++calls; });
        Step(400);
        ASSERT_TRUE(mask->_Wnd->_IsShow());
        if (i == 1) Shot("mask");
        Tap(mask->_Wnd->_Wnd());
        Step(400);
        EXPECT_FALSE(mask->_Wnd->_Exist());
        EXPECT_EQ(calls, i);
    }
}

// A record of another type is logged and ignored.
TEST_F(DiceSideTest, WrongRecordsOpenNothing) {
    Msg::Send(MsgID::OpenShuffleShop);
    Msg::Send(MsgID::DiceMaskOpen, 1);
    Step(400);
    EXPECT_FALSE(shop->_Wnd);
    EXPECT_FALSE(mask->_Wnd);
}

// The daily mode: a new game on the day's marked dice; once every one has
// merged away the turn ends with the daily result and nothing else.
TEST_F(DiceSideTest, DailyLayoutMergedAwayEndsTheTurnWithTheDailyResult) {
    Msg::Send(MsgID::OpenDiceWnd);
    Step(2500);
    dice->_Game._Board.SetValue(404, 5, Dice::SUPER_DICE::NONE, 0);
    dice->_Game._Data.SetScore(40);
    Dice::DiceDaily::_Dailys = {R"({"target":[3201,2000])", R"({"target":[3201,3200,1303]})"};
    Dice::DiceDaily::KeyIDSource() = [] { return 357; };
    Msg::Send(MsgID::DiceDaily);
    Step(1000);
    Dice::DiceGame& g = dice->_Game;
    EXPECT_EQ(Dice::GlobalData::GameStatus, Dice::GAME_STATUS::DAILY);
    EXPECT_EQ(g._Board.Count(), 3);
    EXPECT_FALSE(g._Board.ContainsKey(404));
    EXPECT_EQ(g._Data._Score(), 0);
    EXPECT_EQ(g._Board.TryGetValue(201)->_SUPER_TYPE, Dice::SUPER_DICE::DAILY);

    // The 3s merge into a plain 4; the 1 still holds its mark.
    Dice::GameCenter::Insert(202, 3, Dice::SUPER_DICE::NONE, true);
    Step(1500);
    EXPECT_EQ(probe->Count(MsgID::OpenDailyResultWnd), 0u);
    EXPECT_EQ(probe->Count(MsgID::OpenMergeWnd), 1u);
    EXPECT_EQ(Dice::GlobalData::GameStatus, Dice::GAME_STATUS::DAILY);
    // The last marked die merges away.
    Dice::GameCenter::Insert(302, 1, Dice::SUPER_DICE::NONE, false);
    Dice::GameCenter::Insert(304, 1, Dice::SUPER_DICE::NONE, true);
    Step(1500);
    EXPECT_FALSE(g._Board.HasMark(Dice::SUPER_DICE::DAILY));
    EXPECT_EQ(probe->Count(MsgID::OpenDailyResultWnd), 1u);
    EXPECT_EQ(probe->Count(MsgID::OpenMergeWnd), 1u);
    Dice::DiceDaily::Clear();
    Dice::DiceDaily::KeyIDSource() = nullptr;
}
