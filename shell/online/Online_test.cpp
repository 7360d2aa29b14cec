// The online reward countdown on the main window and the online gift window,
// on the headless host over the real packages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/Msg.h"
#include "framework/lang/LgeMgr.h"
#include "framework/lang/MutilLge.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/ui/UIRoot.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/GTextField.h"
#include "gui/Timers.h"
#include "gui/UIPackage.h"
#include "shell/main/MainLogic.h"
#include "shell/main/MainWnd.h"
#include "shell/online/OnlineBtn.h"
#include "shell/online/OnlineRewardWnd.h"
#include "shell/online/SignWnd.h"
#include "shell/testing/BusProbe.h"
#include "shell/testing/ShellUiTest.h"

namespace fs = std::filesystem;

namespace {

// Fixture with a running shell, the main window's logic and a probe that records the listed bus
// messages. The probe also keeps the last video callback and the last flight callback, so a test
// decides itself when a video ends or the coins land.
class OnlineUi : public uitest::ShellUiTest {
protected:
    OnlineUi() : ShellUiTest("online") {}
    void SetUp() override {
        StartShell(Options(7).Utils().Language("English"));
        logic = std::make_unique<MainLogic>();
        logic->InitMgr();
        probe = std::make_unique<BusProbe>(std::initializer_list<MsgID>{
            MsgID::OpenOnlineRewardWnd, MsgID::ShowVideo, MsgID::PlayLoopBeizer, MsgID::InCome, MsgID::UmengLog,
            MsgID::PlayClipSound});
        // These callbacks are static and would otherwise carry over from an earlier test.
        BusProbe::lastBoolCb() = nullptr;
        BusProbe::lastFlight() = nullptr;
    }
    void TearDown() override {
        BusProbe::lastBoolCb() = nullptr;
        BusProbe::lastFlight() = nullptr;
        // Taken down in the reverse order of SetUp: the probe and the logic go before the shell
        // they were built on.
        probe.reset();
        logic.reset();
        StopShell();
    }
    MainWnd* OpenMain() {
        Msg::Send(MsgID::OpenMain);
        Run(0.5);
        // The logic keeps ownership of the window; callers get a borrowed pointer and must check
        // it for null.
        return logic->_Wnd.get();
    }
    std::shared_ptr<gui::GButton> OnlineButton() {
        auto o = logic->_Wnd->_Wnd()->GetChild("_OnlineTimeBtn");
        return o ? o->asButton() : nullptr;
    }
    std::string Title() { return OnlineButton()->GetChild("title")->text(); }
    int Status() { return OnlineButton()->GetController("_ClaimStatus")->selectedIndex(); }
    void Shoot(const std::string& name) {
        // Screenshots are written only when PP_ONLINE_SHOTS names a directory, so an ordinary run
        // leaves no files.
        if (const char* shots = std::getenv("PP_ONLINE_SHOTS")) host->Screenshot(std::string(shots) + "/" + name + ".png");
    }

    std::unique_ptr<MainLogic> logic;
    std::unique_ptr<BusProbe> probe;
};

TEST_F(OnlineUi, AFreshInstallCountsTenMinutesOnlyWhileTheMainWindowShowsThenOffersTheGiftOnce) {
    MainWnd* w = OpenMain();
    ASSERT_TRUE(w && w->_OnlineBtn);
    // The half second spent in OpenMain has already been counted, so the title has left 10:00.
    EXPECT_EQ(Title(), "09:59");
    EXPECT_EQ(Status(), 0);
    EXPECT_EQ(OnlineButton()->GetChild("_ReceiveBtn")->asCom()->GetChild("tip")->text(), Local("免费[大]"));
    Shoot("main_counting");

    TapObject(OnlineButton());
    EXPECT_EQ(probe->Count(MsgID::OpenOnlineRewardWnd), 0u) << "not claimable yet";

    // Entering a game hides the main window: the countdown holds.
    w->Hide();
    // The value is taken after hiding; thirty seconds of running must then leave it exactly as it
    // was.
    int32_t held = OnlineBtn::_CurTime;
    Run(30, 1000);
    EXPECT_EQ(OnlineBtn::_CurTime, held);
    w->Show();

    // Slightly longer than what remains, since some time was counted before the window was hidden.
    // The countdown must stop at exactly 0 and not run below it.
    Run(600, 1000);
    EXPECT_EQ(OnlineBtn::_CurTime, 0);
    EXPECT_TRUE(w->_OnlineBtn->_CanClaim);
    EXPECT_EQ(Title(), Local("领取"));
    EXPECT_EQ(Status(), 1);
    Shoot("main_claimable");

    TapObject(OnlineButton());
    EXPECT_EQ(probe->Count(MsgID::OpenOnlineRewardWnd), 1u);
    EXPECT_FALSE(w->_OnlineBtn->_CanClaim);
    EXPECT_EQ(Status(), 0);
    // The first tap cleared _CanClaim, so OnClick returns before it sends anything and the count
    // stays at 1.
    TapObject(OnlineButton());
    EXPECT_EQ(probe->Count(MsgID::OpenOnlineRewardWnd), 1u) << "a new countdown started";
    Run(2, 1000);
    EXPECT_EQ(Title().substr(0, 4), "09:5");
}

TEST_F(OnlineUi, TheStoreTrailsTheCountdownByAboutTenSecondsAndARestartResumesFromIt) {
    MainWnd* w = OpenMain();
    ASSERT_TRUE(w && w->_OnlineBtn);
    // With the half second from OpenMain this makes about 9500 ms, just short of the 10001 ms that
    // trigger a write.
    Run(9, 1000);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("OnlineBtn", -1), 600000) << "nothing written yet";
    Run(10, 1000);
    int32_t stored = PlayerPrefsMgr::GetInt("OnlineBtn", -1);
    // The store is only ever behind the countdown, so it holds the larger number. The gap can
    // reach 10000, because at 10001 OnUpdate writes.
    EXPECT_GE(stored, OnlineBtn::_CurTime);
    EXPECT_LE(stored - OnlineBtn::_CurTime, 10000);
    EXPECT_LT(stored, 600000);

    // A restart: a new button reads the store back into the shared countdown.
    OnlineBtn again(OnlineButton());
    EXPECT_EQ(OnlineBtn::_CurTime, stored);
    EXPECT_EQ(OnlineBtn::_SaveTime, stored);

    // A broken store starts a full countdown.
    PlayerPrefsMgr::SetInt("OnlineBtn", -5);
    OnlineBtn broken(OnlineButton());
    // The value -5 is outside 0 to 600000, so the constructor replaces it with the full time.
    EXPECT_EQ(OnlineBtn::_CurTime, 600000);
}

TEST_F(OnlineUi, AClaimOnOneButtonMakesTheOtherCountAgainOnItsNextTick) {
    // Stored before the main window opens, because the button reads the countdown in its
    // constructor.
    PlayerPrefsMgr::SetInt("OnlineBtn", 0);
    PlayerPrefsMgr::SetInt("_SignDay", 99);
    MainWnd* w = OpenMain();
    ASSERT_TRUE(w && w->_OnlineBtn);
    EXPECT_EQ(SignWnd::_SignDay, 99) << "the main window reads the last sign-in day";
    // The mahjong menu's button, say.
    auto menuBtn = gui::UIPackage::CreateObject("Game", "OnlineTimeBtn");
    ASSERT_TRUE(menuBtn);
    OnlineBtn other(menuBtn->asButton());
    // The second wrapper has also loaded 0 from the store, so a single tick is enough to make it
    // claimable.
    other.OnUpdate(16);
    EXPECT_TRUE(w->_OnlineBtn->_CanClaim);
    EXPECT_TRUE(other._CanClaim);
    TapObject(OnlineButton());
    EXPECT_EQ(probe->Count(MsgID::OpenOnlineRewardWnd), 1u);
    // Read after the tap, as frames may already have taken a little off the fresh 600000.
    int32_t before = OnlineBtn::_CurTime;
    EXPECT_GT(before, 599000);
    // This tick finds the shared time above zero, clears the claim and returns before the
    // countdown code, which is why the time must stay the same.
    other.OnUpdate(16);
    EXPECT_FALSE(other._CanClaim);
    EXPECT_EQ(OnlineBtn::_CurTime, before) << "the step that clears the claim counts nothing";
}

TEST_F(OnlineUi, TheGiftPaysOneHundredOnAnyCloseAndTwoHundredAfterAWatchedVideo) {
    OpenMain();
    // Mode 0 closes the window plainly, mode 1 goes through the video. The probe is cleared on
    // each pass so that the counts below belong to one window.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        probe->seen.clear();
        OnlineRewardWnd wnd;
        wnd.Open();
        Run(0.5);
        ASSERT_TRUE(wnd._IsShow());
        EXPECT_EQ(wnd._TitleLab->text(), Local("在线礼包"));
        EXPECT_EQ(wnd._LookAdsBtn->title(), "Claim x2");
        EXPECT_EQ(wnd._Wnd()->GetChild("_DescLabel")->text(), Local("观看视频，双倍领取！"));
        EXPECT_EQ(wnd._Wnd()->GetChild("_CoinLabel")->text(), "100");
        EXPECT_EQ(probe->Of(MsgID::PlayClipSound), std::vector<std::string>{"通用礼包奖励2"});
        if (mode == 0) Shoot("reward");

        if (mode == 0) {
            TapObject(wnd._CloseBtn);
        } else {
            TapObject(wnd._LookAdsBtn);
            ASSERT_TRUE(BusProbe::lastBoolCb());
            // A copy is kept because the same callback is run twice, first as refused and then as
            // watched.
            auto video = BusProbe::lastBoolCb();
            video(false);
            Run(0.5);
            EXPECT_EQ(probe->Count(MsgID::PlayLoopBeizer), 0u) << "a refused video changes nothing";
            EXPECT_TRUE(wnd.IsCanTouch());
            video(true);
        }
        Run(0.5);
        // The flight has started but its landing callback has not run, so the window still exists
        // and no coins have been paid.
        ASSERT_EQ(probe->Count(MsgID::PlayLoopBeizer), 1u);
        EXPECT_FALSE(wnd.IsCanTouch()) << "no touches while the coins fly";
        EXPECT_EQ(probe->Count(MsgID::InCome), 0u) << "paid on arrival";
        // A second close during the flight meets paying_ and must start no further flight.
        wnd.Close();
        EXPECT_EQ(probe->Count(MsgID::PlayLoopBeizer), 1u) << "paid once";
        // Landing is triggered by hand; this is the step that pays the coins and closes the
        // window.
        BusProbe::lastFlight()();
        std::string coins = mode == 0 ? "100" : "200";
        EXPECT_EQ(probe->Of(MsgID::InCome), std::vector<std::string>{coins});
        EXPECT_EQ(probe->Of(MsgID::UmengLog).back(), "InCome|在线奖励:" + coins);
        Run(0.6);
        EXPECT_FALSE(wnd._Exist());
    }
}

}  // namespace

namespace {

TEST(SignDay, TheNextDayOffersTheNextGiftAGapRestartsAndTheYearTurnCounts) {
    // The out-of-range index below logs a warning, so console output is off for the duration of
    // the test and restored at the end.
    engine::Log::SetConsoleEnabled(false);
    // OfferedIndex is static; the object is here only for its gift tables, which are ordinary
    // members.
    SignWnd sign;
    // Day 99 is the day before day 100, so index 1 moves on to 2.
    EXPECT_EQ(SignWnd::OfferedIndex(99, 1, 100, 2026), 2);
    EXPECT_EQ(sign._Types[2], 1) << "one extra bottle";
    EXPECT_EQ(sign._ItemNums[2], 1);
    // The day before 101 is 100, not 99: a day was missed and the streak restarts at index 0.
    EXPECT_EQ(SignWnd::OfferedIndex(99, 1, 101, 2026), 0);
    EXPECT_EQ(sign._ItemNums[0], 80);
    // (6 + 1) % 7 wraps to 0.
    EXPECT_EQ(SignWnd::OfferedIndex(99, 6, 100, 2026), 0) << "after the seventh day, day 1 again";
    // On day 1 the previous day number comes from the year before: 2025 has 365 days, so the claim
    // on day 365 was yesterday and index 3 becomes 4.
    EXPECT_EQ(SignWnd::OfferedIndex(365, 3, 1, 2026), 4) << "31 December 2025, then 1 January";
    EXPECT_EQ(SignWnd::OfferedIndex(366, 3, 1, 2025), 4) << "31 December of leap 2024";
    // Since 2024 ended on day 366, a claim on day 365 matches neither yesterday nor today.
    EXPECT_EQ(SignWnd::OfferedIndex(365, 3, 1, 2025), 0) << "30 December of leap 2024 is two days back";
    EXPECT_EQ(SignWnd::OfferedIndex(0, 0, 1, 2026), 0) << "a fresh install";
    EXPECT_EQ(SignWnd::OfferedIndex(100, 4, 100, 2026), 4) << "opened again on the day of the claim";
    // The index 42 is first replaced by 0, and the unbroken streak then moves it on to 1.
    EXPECT_EQ(SignWnd::OfferedIndex(99, 42, 100, 2026), 1) << "a broken index counts as day 1";
    engine::Log::SetConsoleEnabled(true);
}

}  // namespace

namespace {

// The sign-in window over the real package, on dates the test sets.
class SignUi : public OnlineUi {
protected:
    // The date clock and the bottle hook are static and would leak into later tests; the hook set
    // below also holds a reference to a local variable of its test.
    void TearDown() override {
        engine::Time::SetDateClock(nullptr);
        SignWnd::AddDefineNum() = nullptr;
        OnlineUi::TearDown();
    }
    void On(int y, int m, int d) {
        engine::Time::SetDateClock([y, m, d] { return engine::Time::MakeDate(y, m, d, 12); });
    }
    // Opens the window, claims (plainly or after a video) and lands the gift.
    void Claim(SignWnd& wnd, bool video) {
        wnd.Open();
        Run(0.5);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(wnd._IsShow());
        if (video) {
            TapObject(wnd._LookAdsBtn);
            ASSERT_TRUE(BusProbe::lastBoolCb());
            BusProbe::lastBoolCb()(true);
        } else {
            TapObject(wnd._Claim);
        }
        Run(0.1);
        ASSERT_TRUE(BusProbe::lastFlight());
        BusProbe::lastFlight()();
        // Cleared so that the next claim has to produce a flight of its own to pass the check
        // above.
        BusProbe::lastFlight() = nullptr;
        Run(0.6);
    }
};

TEST_F(SignUi, DaysFollowOnAcrossTheYearTurnAndPayTheirGifts) {
    int bottles = 0;
    // Stands in for the water sort and adds up the bottles it is given.
    SignWnd::AddDefineNum() = [&bottles](int32_t n) { bottles += n; };
    SignWnd wnd;
    // 30 and 31 December, then 1 January: days 1, 2 and 3 (one extra bottle).
    On(2026, 12, 30);
    Claim(wnd, false);
    On(2026, 12, 31);
    Claim(wnd, true);
    // The first day pays 80 plainly and the second 100 * 2 after a video. The third gift is a
    // bottle, so it goes to the hook and adds no InCome message.
    EXPECT_EQ(probe->Of(MsgID::InCome), (std::vector<std::string>{"80", "200"}));
    On(2027, 1, 1);
    wnd.Open();
    Run(0.5);
    EXPECT_EQ(wnd._DayIndex, 2);
    EXPECT_EQ(wnd._CurItem->GetChild("_DayLabel")->text(), Local("今日"));
    // Labels count from 1, so index 3 reads as day 4, while the offered item says today instead.
    EXPECT_EQ(wnd._Items[3]->GetChild("_DayLabel")->text(), "Day 4");
    EXPECT_EQ(wnd._Items[2]->GetChild("_ItemNumLabel")->text(), "+1");
    Shoot("sign");
    // Closing without a claim stores nothing, so the window opened next offers the same day again.
    wnd.Close();
    Run(0.6);
    Claim(wnd, false);
    EXPECT_EQ(bottles, 1);
    // The store holds the day of the year, which has gone from 365 back to 1.
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_SignDay", 0), 1);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_DayIndex", -1), 2);
    // A day missed: the calendar starts again at day 1.
    On(2027, 1, 3);
    wnd.Open();
    Run(0.5);
    // The last claim was on day 1, and yesterday was day 2.
    EXPECT_EQ(wnd._DayIndex, 0);
}

TEST_F(SignUi, OneClaimADayStoredBeforeTheGiftFlies) {
    SignWnd wnd;
    // In 2026, 10 April is day 31 + 28 + 31 + 10 = 100, the number expected in the store below.
    On(2026, 4, 10);
    wnd.Open();
    Run(0.5);
    TapObject(wnd._Claim);
    ASSERT_TRUE(BusProbe::lastFlight());
    // Before the flight lands the day is already stored (a quit now cannot claim it again).
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_SignDay", 0), 100);
    // The sign-in gift is paid with the claim, before its flight lands, unlike the online gift.
    EXPECT_EQ(probe->Count(MsgID::InCome), 1u);
    TapObject(wnd._Claim);
    EXPECT_EQ(probe->Count(MsgID::PlayLoopBeizer), 1u) << "one claim per tap burst";
    BusProbe::lastFlight()();
    Run(0.6);
    EXPECT_FALSE(wnd._Exist());

    // Opened again the same day: nothing to claim.
    wnd.Open();
    Run(0.5);
    EXPECT_TRUE(wnd._Claimed);
    EXPECT_FALSE(wnd._Claim->enabled());
    // Called directly to get past the disabled button: OnClaim itself must refuse a day that is
    // already claimed.
    wnd.OnClaim(false);
    EXPECT_EQ(probe->Count(MsgID::InCome), 1u);
    EXPECT_EQ(probe->Count(MsgID::PlayLoopBeizer), 1u);
}

TEST_F(OnlineUi, AClaimStoresTheFullCountdownAtOnce) {
    // Stored ahead of OpenMain so that the button is claimable after its first ticks.
    PlayerPrefsMgr::SetInt("OnlineBtn", 0);
    OpenMain();
    Run(0.2);
    ASSERT_EQ(Status(), 1) << "a stored zero offers the gift";
    TapObject(OnlineButton());
    // No ticks are needed to reach the store, because OnClick writes the full time itself.
    EXPECT_EQ(PlayerPrefsMgr::GetInt("OnlineBtn", -1), 600000) << "a quit right now must not offer it again";
}

}  // namespace
