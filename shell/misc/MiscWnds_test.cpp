// The exit, records, idle-stop and rate-us windows and the share requests on
// the headless host, over the real packages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
#include "gui/GList.h"
#include "gui/GRoot.h"
#include "gui/GTextField.h"
#include "gui/PackageChecker.h"
#include "gui/Timers.h"
#include "gui/UIPackage.h"
#include "phone/bridge/JavaBridge.h"
#include "services/platform/SDKUtils.h"
#include "shell/main/MainLogic.h"
#include "shell/main/MainWnd.h"
#include "shell/misc/DataLogWnd.h"
#include "shell/misc/ExitWnd.h"
#include "shell/misc/GoodMgr.h"
#include "shell/misc/GoodWnd.h"
#include "shell/misc/ShareFriendWnd.h"
#include "shell/misc/ShareMgr.h"
#include "shell/misc/StopMgr.h"
#include "shell/misc/StopWnd.h"
#include "shell/testing/BusProbe.h"
#include "shell/testing/ShellUiTest.h"

namespace fs = std::filesystem;

namespace {

// Runs a headless shell with real managers, while a bus probe records ad, analytics, task and
// score messages. Tests send a request or tap a button, let frames run, then check the window, the
// probe and the bridge calls.
class MiscUi : public uitest::ShellUiTest {
protected:
    MiscUi() : ShellUiTest("misc") {}
    void SetUp() override {
        StartShell(Options(3).Language("English"));
        MakeManagers();
        probe = std::make_unique<BusProbe>(std::initializer_list<MsgID>{
            MsgID::ShowInterstitial, MsgID::ShowIntersVideo, MsgID::HasInterstitialVideo, MsgID::UmengLog,
            MsgID::CompleteTask, MsgID::DiceMax, MsgID::ElsMaxScore});
        AddMain();
        // The stored ad callback is shared beyond one fixture; a leftover would satisfy the exit
        // test's check without a new request.
        BusProbe::lastBoolCb() = nullptr;
    }
    void MakeManagers() {
        good = std::make_unique<GoodMgr>();
        share = std::make_unique<ShareMgr>();
        stop = std::make_unique<StopMgr>();
        logic = std::make_unique<MainLogic>();
        // GoodMgr and ShareMgr bind their handlers in InitMgr, so a manager that is only
        // constructed answers none of the requests sent here.
        for (IMgr* m : std::initializer_list<IMgr*>{good.get(), share.get(), stop.get(), logic.get()}) m->InitMgr();
    }
    void TearDown() override {
        // The channel id and both hooks are static and outlive the managers, so they are put back
        // for the next test.
        ShareMgr::_YoutubeChannelId.clear();
        DataLogWnd::WaterSortText() = nullptr;
        DataLogWnd::MahjongText() = nullptr;
        BusProbe::lastBoolCb() = nullptr;
        // The probe and the managers go in reverse order of creation, while the shell they work
        // with is still up.
        probe.reset();
        logic.reset();
        stop.reset();
        share.reset();
        good.reset();
        StopShell();
    }
    // GoodMgr gets the same milliseconds as the frame, so running frames also adds play time.
    void Tick(int ms = 16) override {
        host->StepFrame(ms);
        bus->OnUpdate(ms);
        uiRoot->OnUpdate(ms);
        good->OnUpdate(ms);
    }
    // A null or closed window gives null instead of being dereferenced. Dots in the path reach
    // nested children, as in "_BtmPanel._CloseBtn".
    std::shared_ptr<gui::GObject> Child(UIBase* w, const char* path) {
        return w && w->_Exist() ? w->_Wnd()->GetChildByPath(path) : nullptr;
    }
    // Saves the screen when PP_MISC_SHOTS names a folder, to look at the windows.
    void Shoot(const std::string& name) {
        if (const char* shots = std::getenv("PP_MISC_SHOTS")) host->Screenshot(std::string(shots) + "/" + name + ".png");
    }
    // Gives one entry per call, so the size is the call count even if a call has no text. String
    // arguments from index 1 on are joined with "|", others are skipped: "a" and "b" become "a|b".
    std::vector<std::string> Calls(const std::string& method) {
        std::vector<std::string> out;
        for (auto& c : phone::JavaBridge::Instance().CallsTo(method)) {
            std::string s;
            for (size_t i = 1; i < c.args.size(); ++i)
                if (auto* v = std::get_if<std::string>(&c.args[i])) s += (s.empty() ? "" : "|") + *v;
            out.push_back(s);
        }
        return out;
    }

    std::unique_ptr<GoodMgr> good;
    std::unique_ptr<ShareMgr> share;
    std::unique_ptr<StopMgr> stop;
    std::unique_ptr<MainLogic> logic;
    std::unique_ptr<BusProbe> probe;
};

// The two turns cover both ad answers and also two ways of staying: the NOBtn on the first, a tap
// outside the panel on the second.
TEST_F(MiscUi, LeavingQuitsOnlyOnceTheInterstitialAnswersWhateverItSaysAndStayingKeepsTheAppRunning) {
    for (bool adAnswer : {true, false}) {
        SCOPED_TRACE(adAnswer);
        EXPECT_EQ(Msg::Send(MsgID::OpenExitWnd)->_I(), 1);
        Run(0.4);
        ExitWnd* w = logic->_ExitWnd.get();
        ASSERT_TRUE(w && w->_IsShow());
        EXPECT_EQ(w->_TitleLab->text(), Local("您要退出游戏吗？"));
        Shoot("exit");

        if (adAnswer) {
            TapObject(Child(w, "NOBtn"));
        } else {
            // A tap beside the panel stays as well.
            gui::Rect panel = w->_BtmPanel->globalRect();
            // The point is centred on the panel and 60 below its bottom edge.
            host->Tap(panel.x + panel.w / 2, panel.y + panel.h + 60);
            Tick();
        }
        Run(0.6);
        EXPECT_FALSE(w->_Exist()) << "staying closes the window";
        // Staying must neither ask for an ad nor request a quit.
        EXPECT_EQ(probe->Count(MsgID::ShowInterstitial), 0u);
        EXPECT_FALSE(host->engine().quitRequested());

        Msg::Send(MsgID::OpenExitWnd);
        Run(0.4);
        // The pointer is compared after a close and a second open, so the window object has to be
        // reused.
        EXPECT_EQ(logic->_ExitWnd.get(), w) << "made once";
        TapObject(Child(w, "OKBtn"));
        EXPECT_EQ(probe->Count(MsgID::ShowInterstitial), 1u);
        EXPECT_FALSE(host->engine().quitRequested()) << "the ad comes first";
        ASSERT_TRUE(BusProbe::lastBoolCb());
        // The test plays the ad layer here, answering later, which shows that the quit waits for
        // the callback and ignores its value.
        BusProbe::lastBoolCb()(adAnswer);
        EXPECT_TRUE(host->engine().quitRequested());
        // The next turn expects no quit request, so the whole shell is rebuilt. After the last
        // turn this leaves a running shell for the fixture's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(MiscUi, TheRecordsRowsShowEachGameThatExistsAndShareFromThere) {
    // These two answers feed rows 0 and 2 through the bus; no hook is set yet for rows 1 and 3.
    probe->AnswerInt(MsgID::DiceMax, 4321);
    probe->AnswerInt(MsgID::ElsMaxScore, 77);
    Msg::Send(MsgID::OpenMain);
    Run(0.5);
    ASSERT_TRUE(logic->_Wnd);
    TapObject(Child(logic->_Wnd.get(), "_LogBtn"));
    Run(0.4);
    DataLogWnd* w = logic->_Wnd->_DataLogWnd.get();
    ASSERT_TRUE(w && w->_IsShow() && w->_List);
    EXPECT_EQ(w->_TitleLab->text(), Local("记录！"));
    ASSERT_EQ(w->_List->numItems(), 4);
    Shoot("records");
    // Rows 1 and 3 stay empty because an unset hook gives an empty text, not a zero.
    const std::vector<std::string> want{Local("最高分") + " 4321", "", Local("最高分") + " 77", ""};
    for (int i = 0; i < 4; ++i) {
        auto item = w->_List->GetChildAt(i)->asCom();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->GetController("_Model")->selectedIndex(), i);
        EXPECT_EQ(item->GetChild("title")->text(), want[static_cast<size_t>(i)]) << i;
    }

    auto shareBtn = Child(w, "_ShareBtn");
    EXPECT_EQ(shareBtn->asButton()->title(), Local("分享"));
    TapObject(shareBtn);
    // The button only sends OnShare; the copy shows that ShareMgr picked it up.
    EXPECT_EQ(Calls("copyTextToClipboard").size(), 1u);
    TapObject(Child(w, "_BackBtn"));
    Run(0.6);
    EXPECT_FALSE(w->_Exist());

    // A game that joins the build fills its row through its hook.
    DataLogWnd::WaterSortText() = [] { return "[color=#3FFF11]12[/color]/3000"; };
    EXPECT_EQ(DataLogWnd::ItemText(1), "[color=#3FFF11]12[/color]/3000");
    // An index past the last row gives an empty text.
    EXPECT_EQ(DataLogWnd::ItemText(9), "");
}

// The limit is strict and needs a rewarded ad at hand: 301 seconds with one ready shows it,
// exactly 300 falls back to the plain interstitial, and so does 400 with none ready.
TEST_F(MiscUi, ClosingTheStopWindowShowsARewardedAdOnlyAfterMoreThanFiveMinutesAway) {
    // The time away and the ad state go in; the one message to be sent and the analytics line are
    // expected out.
    struct Case {
        double away;
        bool rewardedReady;
        MsgID ad;
        std::string log;
    };
    for (const Case& c : {Case{301, true, MsgID::ShowIntersVideo, "OpenStopTime|离线时间【插页激励】:301"},
                          Case{300, true, MsgID::ShowInterstitial, "OpenStopTime|离线时间【插页】:300"},
                          Case{400, false, MsgID::ShowInterstitial, "OpenStopTime|离线时间【插页】:400"}}) {
        SCOPED_TRACE(c.log);
        probe->AnswerBool(MsgID::HasInterstitialVideo, c.rewardedReady);
        // The probe lives through the whole loop, so earlier cases would otherwise add to the
        // counts.
        probe->seen.clear();
        Msg::Send(MsgID::OpenStopWnd);
        Run(0.3);
        StopWnd* w = stop->_Wnd.get();
        ASSERT_TRUE(w && w->_IsShow());
        EXPECT_EQ(w->_TitleLab->text(), Local("继续[大]"));
        Shoot("stop");
        // Move the build time back instead of running minutes of frames.
        w->_OpenStopTime -= static_cast<float>(c.away);
        TapObject(Child(w, "_BtmPanel._CloseBtn"));
        Run(0.6);
        EXPECT_FALSE(w->_Exist());
        EXPECT_EQ(probe->Count(c.ad), 1u);
        // The sum rules out that both kinds of ad are requested for one close.
        EXPECT_EQ(probe->Count(MsgID::ShowIntersVideo) + probe->Count(MsgID::ShowInterstitial), 1u);
        EXPECT_EQ(probe->Of(MsgID::UmengLog), (std::vector<std::string>{c.log}));
    }
    // A tap beside the panel closes it as well.
    probe->seen.clear();
    Msg::Send(MsgID::OpenStopWnd);
    Run(0.3);
    gui::Rect panel = stop->_Wnd->_BtmPanel->globalRect();
    gui::Vec2 beside{panel.x + panel.w / 2, panel.y + panel.h + 60};
    // Checking the hit first tells a layout problem, where the point misses "_Blank", from a tap
    // that fails to close the window.
    auto hit = guiRoot->HitTest(beside);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name(), "_Blank");
    host->Tap(beside.x, beside.y);
    Tick();
    Run(0.6);
    EXPECT_FALSE(stop->_Wnd->_Exist());
    // Only a moment has passed since opening, so the plain ad is due.
    EXPECT_EQ(probe->Count(MsgID::ShowInterstitial), 1u);
}

TEST_F(MiscUi, RatingStoresTheChoiceAndStopsTheTimedPrompt) {
    // Before enough play only a request with 1 opens it.
    Msg::Send(MsgID::OpenGoodWnd, 0);
    Run(0.3);
    EXPECT_FALSE(good->_UI);
    // Set directly instead of running six minutes of frames; nothing ticks before the next
    // request, so the value is exactly at the limit.
    good->_Timeing = 360000;
    Msg::Send(MsgID::OpenGoodWnd, 0);
    EXPECT_FALSE(good->_UI) << "exactly the threshold is not more than it";
    // One tick of 16 ms brings the time to 360016, just over the limit.
    Tick();
    Msg::Send(MsgID::OpenGoodWnd, 0);
    Run(0.3);
    ASSERT_TRUE(good->_UI && good->_UI->_IsShow());
    GoodWnd* w = good->_UI.get();
    EXPECT_EQ(w->_TitleLab->text(), Local("好评"));
    Shoot("good");
    EXPECT_EQ(Child(w, "_DescLab")->text(), "If you enjoy our game,\nplease give us a good rating!");
    // Showing the prompt is not enough; the answer turns true only after the button is tapped.
    EXPECT_FALSE(Msg::Send(MsgID::CanReview)->_B());

    TapObject(Child(w, "_GoodBtn"));
    Run(0.6);
    EXPECT_FALSE(w->_Exist());
    EXPECT_EQ(phone::JavaBridge::Instance().CallsTo("JumpAppStore").size(), 1u);
    EXPECT_TRUE(Msg::Send(MsgID::CanReview)->_B());
    // The choice must be in the saved preferences, not just in memory, for the restart below to
    // find it.
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_OpenedStore", 0), 1);
    int32_t t = good->_Timeing;
    Run(0.2);
    EXPECT_EQ(good->_Timeing, t) << "no more gathering once rated";

    // The next run reads the choice back: the timed prompt never comes again.
    good = std::make_unique<GoodMgr>();
    // The old manager is already destroyed at this point, so the new one binds after it and reads
    // the flag from the preferences.
    good->InitMgr();
    EXPECT_TRUE(Msg::Send(MsgID::CanReview)->_B());
    // Far beyond the limit, so only the stored flag can hold the prompt back.
    good->_Timeing = 999999;
    Msg::Send(MsgID::OpenGoodWnd, 0);
    // A request without a value is treated like one that is not 1.
    Msg::Send(MsgID::OpenGoodWnd);
    EXPECT_FALSE(good->_UI);
    Msg::Send(MsgID::OpenGoodWnd, 1);
    EXPECT_TRUE(good->_UI) << "an explicit request still opens it";
}

TEST_F(MiscUi, SharingCopiesTheTextAndTheVideoChannelCountsItsTask) {
    EXPECT_EQ(Msg::Send(MsgID::OnShare)->_I(), 1);
    // Title and text are two arguments of one clipboard call, joined here by Calls.
    EXPECT_EQ(Calls("copyTextToClipboard"),
              (std::vector<std::string>{Local("分享") + "|" + Local("据说IQ 130的才能可以达到这个水平！")}));
    // The parts are the task type, the amount 1 and the add flag that ShareMgr sends.
    EXPECT_EQ(probe->Of(MsgID::CompleteTask), (std::vector<std::string>{"3,1,add"}));

    // Drops the share's messages so that the checks below see only those of the video channel.
    probe->seen.clear();
    Msg::Send(MsgID::OnYoutube);
    EXPECT_TRUE(Calls("JumpYoutubeURL").empty()) << "a build without a channel opens nothing";
    // Spaces and shell characters in the id must reach the bridge unchanged.
    ShareMgr::_YoutubeChannelId = "UC$(rm -rf ~)";
    Msg::Send(MsgID::OnYoutube);
    EXPECT_EQ(Calls("JumpYoutubeURL"), (std::vector<std::string>{"UC$(rm -rf ~)"}));
    // Two entries, because the request without a channel id counts for the task as well.
    EXPECT_EQ(probe->Of(MsgID::CompleteTask), (std::vector<std::string>{"7,1,add", "7,1,add"}));
    EXPECT_EQ(probe->Of(MsgID::UmengLog),
              (std::vector<std::string>{"youtube|任务点击跳转YOUTUBE", "youtube|任务点击跳转YOUTUBE"}));

    // The invitation comes with the water-sort game's package.
    EXPECT_EQ(Msg::Send(MsgID::OpenShareFriend)->_I(), 1);
    // A second request while the window is open must still answer 1.
    EXPECT_EQ(Msg::Send(MsgID::OpenShareFriend)->_I(), 1);
    ASSERT_TRUE(share->_Wnd);
    EXPECT_TRUE(share->_Wnd->_Exist());
    EXPECT_EQ(Child(share->_Wnd.get(), "_ShareBtn")->text(), Local("现在分享！"));
    Run(0.5);
    Shoot("share");
}

// The windows skip a child they can't find, so a renamed one would just leave a dead button or a
// missing text. Checking the names against the packages makes that a test failure.
TEST_F(MiscUi, ThePackageHoldsEveryChildTheWindowsLookUp) {
    gui::PackageChecker::Expect({"Game", "ExitWnd", {"_BtmPanel.title", "_BtmPanel._Blank", "OKBtn", "NOBtn"}, {}, {"up_in", "down_out"}});
    gui::PackageChecker::Expect({"Game", "StopWnd", {"_BtmPanel.title", "_BtmPanel._Blank", "_BtmPanel._CloseBtn", "_DescLab"}, {}, {"up_in", "down_out"}});
    gui::PackageChecker::Expect({"Game", "GoodWnd", {"_BtmPanel.title", "_GoodBtn", "_DescLab"}, {}, {"up_in", "down_out"}});
    gui::PackageChecker::Expect({"Game", "DataLogWnd", {"_BtmPanel.title", "_ShareBtn", "_BackBtn", "_List"}, {}, {"up_in", "down_out"}});
    // The row's "_Model" controller is the one DataLogWnd sets to the row index.
    gui::PackageChecker::Expect({"Game", "DataLogItem", {"title"}, {"_Model"}, {}});
    std::vector<std::string> mine;
    // Only lines that name one of these five components count here. The break keeps a line that
    // names two of them from being added twice.
    for (const std::string& line : gui::PackageChecker::CheckAll())
        for (const char* name : {"ExitWnd", "StopWnd", "GoodWnd", "DataLogWnd", "DataLogItem"})
            if (line.find(name) != std::string::npos) {
                mine.push_back(line);
                break;
            }
    // Expectations are held outside the fixture, so they are cleared before the check and don't
    // reach other tests.
    gui::PackageChecker::ClearExpectations();
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(mine.empty()) << mine.front();
}

}  // namespace
