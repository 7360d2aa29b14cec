// The splash, the main window and the shop windows on the headless host, over
// the real packages, with the shell's managers and a probe for the rest.
#include "shell/main/MainWnd.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/Msg.h"
#include "framework/lang/MutilLge.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/ui/UIRoot.h"
#include "framework/util/StringFormat.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "gui/GRoot.h"
#include "gui/GTextField.h"
#include "gui/UIPackage.h"
#include "shell/exp/ExpManager.h"
#include "shell/exp/ExpMgr.h"
#include "shell/main/MainLogic.h"
#include "shell/shop/FreeCoinsWnd.h"
#include "shell/shop/ShopMgr.h"
#include "shell/shop/ShopWnd.h"
#include "shell/splash/SplashLogic.h"
#include "shell/splash/SplashWnd.h"
#include "shell/testing/BusProbe.h"
#include "shell/testing/ShellUiTest.h"

namespace fs = std::filesystem;

namespace {

// Runs the splash, level, shop and main window managers for real. The probe records the listed
// messages and stands in for the parts that are not started, such as the games and the video ads.
class ShellUi : public uitest::ShellUiTest {
protected:
    ShellUi() : ShellUiTest("shellui") {}
    void SetUp() override {
        StartShell(Options(5).Utils().NoScreen());
        // The table rows outlive a test, so they are dropped before ExpMgr's InitMgr loads them
        // from this host's assets.
        ExpManager::instance().Unload();
        splash = std::make_unique<SplashLogic>();
        exp = std::make_unique<ExpMgr>();
        shop = std::make_unique<ShopMgr>();
        main = std::make_unique<MainLogic>();
        for (IMgr* m : std::initializer_list<IMgr*>{splash.get(), exp.get(), shop.get(), main.get()}) m->InitMgr();
        probe = std::make_unique<BusProbe>(std::initializer_list<MsgID>{
            MsgID::GetTableStatus, MsgID::InitMgrCtrl, MsgID::OpenMain, MsgID::AutoOpenWnd, MsgID::UmengLog,
            MsgID::OpenDiceWnd, MsgID::BeginRealTimePhb, MsgID::OpenWaterSort, MsgID::HasVideo, MsgID::ShowVideo,
            MsgID::PlayLoopBeizer, MsgID::OpenFreeCoins, MsgID::InCome});
        // Tables count as loaded unless a test says otherwise.
        probe->AnswerBool(MsgID::GetTableStatus, true);
    }
    // Takes things down in the reverse order of their making. The shell stops last, after the
    // managers that run on it.
    void TearDown() override {
        probe.reset();
        main.reset();
        shop.reset();
        exp.reset();
        splash.reset();
        StopShell();
        ExpManager::instance().Unload();
    }
    // Opens the window and lets half a second pass so it can settle. MainLogic keeps ownership, so
    // the pointer stays good while the window is hidden and shown again.
    MainWnd* OpenMain() {
        Msg::Send(MsgID::OpenMain);
        Run(0.5);
        return main->_Wnd.get();
    }
    // Entries are children of "_Panel" named "0" to "5". The window has to be open, since no step
    // is checked for null.
    std::shared_ptr<gui::GObject> Entry(int i) {
        return main->_Wnd->_Wnd()->GetChild("_Panel")->asCom()->GetChild(std::to_string(i));
    }
    // Any text on screen that reads `text`.
    static bool Shows(const gui::GObject* o, const std::string& text) {
        // Compares the whole text and then walks down through the children. It does not look at
        // whether an object is visible.
        if (auto* t = dynamic_cast<const gui::GTextField*>(o); t && t->text() == text) return true;
        if (auto* c = dynamic_cast<const gui::GComponent*>(o))
            for (auto& k : c->children())
                if (Shows(k.get(), text)) return true;
        return false;
    }

    std::unique_ptr<SplashLogic> splash;
    std::unique_ptr<ExpMgr> exp;
    std::unique_ptr<ShopMgr> shop;
    std::unique_ptr<MainLogic> main;
    std::unique_ptr<BusProbe> probe;
};

TEST_F(ShellUi, SplashWaitsForTheTablesThenStartsEverythingOnceAndUnloadsItsPackage) {
    // Overrides the fixture's answer, so the splash has to keep waiting.
    probe->AnswerBool(MsgID::GetTableStatus, false);
    EXPECT_EQ(Msg::Send(MsgID::OpenSplash)->_I(), 0);
    Run(3);
    EXPECT_GT(probe->Count(MsgID::GetTableStatus), 10u);  // asked on every tick
    EXPECT_EQ(probe->Count(MsgID::InitMgrCtrl), 0u);

    // From here on the same question is answered with yes; the splash has to notice on a later
    // tick.
    probe->AnswerBool(MsgID::GetTableStatus, true);
    Run(3);
    ASSERT_EQ(probe->Count(MsgID::InitMgrCtrl), 1u);
    ASSERT_EQ(probe->Count(MsgID::OpenMain), 1u);
    ASSERT_EQ(probe->Count(MsgID::AutoOpenWnd), 1u);
    std::vector<MsgID> order;
    double openMainAt = 0, autoAt = 0;
    // The recorded messages are in sending order. Others come in between, so only the three
    // start-up steps are picked out, along with the times of the last two.
    for (auto& s : probe->seen) {
        if (s.id == MsgID::InitMgrCtrl || s.id == MsgID::OpenMain || s.id == MsgID::AutoOpenWnd) order.push_back(s.id);
        if (s.id == MsgID::OpenMain) openMainAt = s.at;
        if (s.id == MsgID::AutoOpenWnd) autoAt = s.at;
    }
    EXPECT_EQ(order, (std::vector<MsgID>{MsgID::InitMgrCtrl, MsgID::OpenMain, MsgID::AutoOpenWnd}));
    // The tolerance of 0.02 leaves room for the step of a tick.
    EXPECT_NEAR(autoAt - openMainAt, 0.1, 0.02);
    // Both the window and its package have to be gone, or the splash images would stay in memory.
    EXPECT_FALSE(splash->_Wnd->_Exist());
    EXPECT_EQ(gui::UIPackage::GetByName("SplashWnd"), nullptr);
    EXPECT_TRUE(main->_Wnd && main->_Wnd->_IsShow());
}

TEST_F(ShellUi, AFreshInstallOpensTheDiceAndMoreGamesAndPopsTheLevelALockedEntryNeeds) {
    MainWnd* w = OpenMain();
    ASSERT_TRUE(w && w->_IsShow());
    std::vector<int> locks, fills;
    for (int i = 0; i < 6; ++i) {
        locks.push_back(w->_UnlockStatus[i]->selectedIndex());
        // Turned into whole percents, rounded, so that the fills can be compared exactly.
        fills.push_back(static_cast<int>(w->_LockImgs[i]->fillAmount() * 100 + 0.5f));
    }
    // At level 1 the entries that need 0 are open, and those that need 4, 8, 12 and 99 are locked.
    EXPECT_EQ(locks, (std::vector<int>{0, 1, 1, 1, 1, 0}));
    // Entries that need no level show no fill (their sum of experience is 0).
    EXPECT_EQ(fills, (std::vector<int>{0, 100, 100, 100, 100, 0}));

    // A refused tap has to show the note with the level filled in, log one line, open nothing and
    // leave the window up.
    TapObject(Entry(1));
    auto tip = MutilLge::GetValue("等级大于{0}解锁");
    ASSERT_TRUE(tip);
    EXPECT_TRUE(Shows(guiRoot.get(), StringFormat::Format(*tip, 4)));
    EXPECT_EQ(probe->Of(MsgID::UmengLog), (std::vector<std::string>{"Unlock|当前等级1,无法解锁倒水"}));
    EXPECT_EQ(probe->Count(MsgID::OpenWaterSort), 0u);
    EXPECT_TRUE(w->_IsShow());

    // Halfway to level 4 the water sort's cover is half gone; at level 4 it opens.
    Msg::Send(MsgID::UpLv, ExpManager::GetSumExp(3) / 2);
    // Sent again so that the window reads the new level and total.
    Msg::Send(MsgID::OpenMain);
    Tick();
    EXPECT_NEAR(w->_LockImgs[1]->fillAmount(), 0.5f, 0.01f);
    EXPECT_EQ(w->_UnlockStatus[1]->selectedIndex(), 1);
    // Grants the remainder and not a second half, so an odd sum works too: 31 would be split into
    // 15 and 16. The total then lands exactly on the start of level 4.
    Msg::Send(MsgID::UpLv, ExpManager::GetSumExp(3) - ExpManager::GetSumExp(3) / 2);
    Msg::Send(MsgID::OpenMain);
    Tick();
    EXPECT_EQ(w->_CurLv, 4);
    EXPECT_EQ(w->_UnlockStatus[1]->selectedIndex(), 0);
    EXPECT_EQ(w->_ExpLv->title(), "4");
    // The same tap that was refused above now starts the leaderboard and the game.
    TapObject(Entry(1));
    EXPECT_EQ(probe->Count(MsgID::BeginRealTimePhb), 1u);
    EXPECT_EQ(probe->Count(MsgID::OpenWaterSort), 1u);
}

TEST_F(ShellUi, AStoredLastGameIsMarkedAndEnteringAnotherMovesTheMark) {
    // Stored before the window opens, because OnOpen is where the mark is read.
    PlayerPrefsMgr::SetInt("lastStatus", 2);
    MainWnd* w = OpenMain();
    auto marks = [&] {
        std::vector<int> v;
        for (auto& c : w->_LastStatus) v.push_back(c->selectedIndex());
        return v;
    };
    EXPECT_EQ(marks(), (std::vector<int>{0, 0, 1, 0, 0, 0}));
    TapObject(Entry(0));
    EXPECT_EQ(probe->Count(MsgID::OpenDiceWnd), 1u);
    EXPECT_EQ(probe->Of(MsgID::UmengLog), (std::vector<std::string>{"NEW_Enter_Game|色子"}));
    // Exactly one mark is left: the old one on entry 2 was cleared.
    EXPECT_EQ(marks(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(PlayerPrefsMgr::GetInt("lastStatus", -1), 0);
    // The probe opens no dice window, so Mark's check would bring this one back after a second.
    // The test looks before that.
    EXPECT_FALSE(w->_IsShow());  // hidden while the game plays
    EXPECT_TRUE(w->_Exist());
    Msg::Send(MsgID::OpenMain);  // the game closes
    Tick();
    EXPECT_TRUE(w->_IsShow());
}

TEST_F(ShellUi, TheTaskBadgeShowsACountAndZeroOnlyClearsIt) {
    EXPECT_EQ(Msg::Send(MsgID::TaskRed, 3)->_I(), 1);  // no window yet: answered, ignored
    MainWnd* w = OpenMain();
    ASSERT_TRUE(w->_Redstatus);
    Msg::Send(MsgID::TaskRed, 3);
    EXPECT_EQ(w->_Redstatus->selectedIndex(), 1);
    EXPECT_EQ(w->_TaskBtn->title(), "3");
    // Only the badge's page changes; the title keeps the last count, hidden behind that page.
    Msg::Send(MsgID::TaskRed, 0);
    EXPECT_EQ(w->_Redstatus->selectedIndex(), 0);
    EXPECT_EQ(w->_TaskBtn->title(), "3");
}

// The titles follow the balance: 100 at the start, 125 after the income, 0 once 125 are spent.
TEST_F(ShellUi, CoinChangesReachTheCoinButtonsOfEveryOpenWindow) {
    MainWnd* w = OpenMain();
    ASSERT_TRUE(w->_CoinBtn);
    EXPECT_EQ(w->_CoinBtn->title(), "100");
    Msg::Send(MsgID::InCome, 25);
    EXPECT_EQ(w->_CoinBtn->title(), "125");
    // Spends the whole balance, which has to leave 0 on the button and not an empty title.
    Msg::Send(MsgID::UseCoin, 125);
    EXPECT_EQ(w->_CoinBtn->title(), "0");
}

TEST_F(ShellUi, ClosingTheShopOffersFreeCoinsOnlyWhenAVideoIsReadyAndNoneWasClaimed) {
    EXPECT_FALSE(Msg::Send(MsgID::OpendShop)->_B());  // neither window made yet
    struct Case {
        bool ready, claim, offered;
    };
    // The offer comes only in the first case. In the second the player has already taken the free
    // coins, and in the third there is no video to show.
    for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(std::string(c.ready ? "ready" : "no video") + (c.claim ? ", claimed" : ""));
        // The first case leaves the offer open; it is closed here so that the next case starts
        // without it.
        if (shop->_FreeCoinsWnd && shop->_FreeCoinsWnd->_Exist()) shop->_FreeCoinsWnd->Close();
        Run(0.5);
        // The counts below are for one case, so earlier messages are forgotten.
        probe->seen.clear();
        // Set before the shop opens, since the state of its free button depends on the answer.
        probe->AnswerBool(MsgID::HasVideo, c.ready);
        Msg::Send(MsgID::OpenShop);
        Run(0.5);
        ASSERT_TRUE(shop->_ShopWnd->_Exist());
        EXPECT_TRUE(Msg::Send(MsgID::OpendShop)->_B());
        EXPECT_EQ(shop->_ShopWnd->free_btn->enabled(), c.ready);
        if (c.claim) {
            TapObject(shop->_ShopWnd->free_btn);
            ASSERT_EQ(probe->Count(MsgID::ShowVideo), 1u);
            // The probe keeps the callback that came with ShowVideo; calling it with true reports
            // the video as watched.
            BusProbe::lastBoolCb()(true);
            EXPECT_EQ(probe->Count(MsgID::PlayLoopBeizer), 1u);
        }
        shop->_ShopWnd->Close();
        Run(0.5);
        EXPECT_FALSE(shop->_ShopWnd->_Exist());
        EXPECT_EQ(probe->Count(MsgID::OpenFreeCoins), c.offered ? 1u : 0u);
        // The window itself has to agree with the message: open when offered, otherwise closed or
        // never made.
        EXPECT_EQ(shop->_FreeCoinsWnd && shop->_FreeCoinsWnd->_Exist(), c.offered);
        if (c.claim) {
            // The coins land after the shop has gone: they are still credited.
            int32_t before = Msg::GetCoins();
            // Ends the coin flight by hand. The 100 coins are credited at this point and not when
            // the video ends.
            BusProbe::lastFlight()();
            EXPECT_EQ(Msg::GetCoins(), before + 100);
            EXPECT_EQ(probe->Of(MsgID::UmengLog), (std::vector<std::string>{"InCome|商店免费看视频:100"}));
        }
    }
}

TEST_F(ShellUi, FreeCoinsCreditAVideoAndCloseButStayOpenWhenItWasNotWatched) {
    Msg::Send(MsgID::OpenFreeCoins);
    Run(0.5);
    FreeCoinsWnd* w = shop->_FreeCoinsWnd.get();
    ASSERT_TRUE(w->_Exist());
    TapObject(w->_LookAdsBtn);
    ASSERT_EQ(probe->Count(MsgID::ShowVideo), 1u);
    // Reports a video that was not watched to the end: no coins fly and the window stays for
    // another try.
    BusProbe::lastBoolCb()(false);
    EXPECT_EQ(probe->Count(MsgID::PlayLoopBeizer), 0u);
    EXPECT_TRUE(w->_Exist());
    // The same callback is used again, this time for a watched video.
    BusProbe::lastBoolCb()(true);
    ASSERT_EQ(probe->Count(MsgID::PlayLoopBeizer), 1u);
    BusProbe::lastFlight()();
    // The 100 coins of the start plus 100 for the video.
    EXPECT_EQ(Msg::GetCoins(), 200);
    // Gives the window time to close before it is checked.
    Run(0.5);
    EXPECT_FALSE(w->_Exist());
}

}  // namespace
