/*
 * Drives the pause windows through a headless host with real taps, and checks what they send over
 * the bus. PauseMgr opens the windows, FakeAds stands in for the ad layer, and a BusProbe records
 * the outgoing messages and answers the status requests. A test calls Listen before Pause, because
 * a window reads its switch states while opening. The last test compares the children the windows
 * look up with the contents of the UI package.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/Msg.h"
#include "framework/ui/UIRoot.h"
#include "framework/testing/UiRun.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/PackageChecker.h"
#include "gui/UIPackage.h"
#include "shell/pause/ElsPauseWnd.h"
#include "shell/pause/MajongPauseWnd.h"
#include "shell/pause/PauseMgr.h"
#include "shell/pause/WaterPauseWnd.h"
#include "shell/testing/BusProbe.h"

namespace fs = std::filesystem;

namespace {

// The ad layer: keeps the interstitial's callback for the test to answer, or
// refuses at once.
struct FakeAds : MessagerBase {
    // Set when a request is kept, so a test can look at the state between the close and the ad's
    // answer, then call it with either result.
    MsgCallbackBool pending;
    bool refuseAtOnce = false;
    int asked = 0;
    FakeAds() {
        Bind(MsgID::ShowInterstitial, [this](IMsg* m) -> IMsgRst* {
            ++asked;
            auto* r = dynamic_cast<MsgCallBackBool*>(m);
            if (!r) return nullptr;
            // Answers inside the Send itself, so the window's restart or home action runs before
            // its OnClose has returned.
            if (refuseAtOnce) r->_Cb(false);
            else pending = r->_Cb;
            return nullptr;
        });
    }
};

// What a pause window sends out, and the statuses it reads.
const std::initializer_list<MsgID> kSent = {
    MsgID::Play,         MsgID::SwitchBgSoundStatus, MsgID::SwitchSoundStatus, MsgID::OpenSourcePhb,
    MsgID::RefashPhb,    MsgID::Restart1010,         MsgID::Close1010,         MsgID::MahjongOpen,
    MsgID::MahjongHide,  MsgID::OpenMain,            MsgID::OpenTaskWnd,       MsgID::GetBgSoundStatus,
    MsgID::GetSoundStatus, MsgID::GetTaskRed,        MsgID::OnShare,           MsgID::OpenVibrator};

class PauseTest : public ::testing::Test, public uitest::UiRun {
protected:
    // The manager and the ad layer bind their messages after Start has set up the run. TearDown
    // drops the probe, the ads and the manager in the reverse order, all before Stop.
    void SetUp() override {
        Start(data, Options(0).Utils());
        mgr = std::make_unique<PauseMgr>();
        mgr->InitMgr();
        ads = std::make_unique<FakeAds>();
    }
    void TearDown() override {
        probe.reset();
        ads.reset();
        mgr.reset();
        Stop();
    }
    // Listens to what the windows send (CloseWater only when asked).
    void Listen(bool closeWater = true) {
        // CloseWater is not among the recorded ids, so it is counted in closeWater_ and leaves the
        // probe's list alone. Music answers 1 and sound 0, so a test that mixed up the two
        // switches would fail.
        probe = std::make_unique<BusProbe>(kSent);
        if (closeWater) probe->Bind(MsgID::CloseWater, [this](IMsg*) -> IMsgRst* {
            ++closeWater_;
            return nullptr;
        });
        probe->AnswerInt(MsgID::GetBgSoundStatus, 1);
        probe->AnswerInt(MsgID::GetSoundStatus, 0);
    }
    // Time passes and the window root ticks its windows, as the registry does.
    void Step(double ms) {
        // Host time moves by ms, but the window root gets one tick of 16 whatever the length, so
        // Step(100) and Step(600) both make one OnUpdate call here.
        host->StepMs(ms);
        uiRoot->OnUpdate(16);
    }
    // Sends the request as a game would and lets 600 ms pass before the test looks at the window.
    void Pause(int32_t kind) {
        Msg::Send(MsgID::OpenPauseWnd, kind);
        Step(600);
    }
    // Accepts a dotted path such as "_BtmPanel.title" for nested children. The result is null when
    // the window has no component.
    std::shared_ptr<gui::GObject> Child(PauseWnd& w, const std::string& name) {
        auto wnd = w._Wnd();
        return wnd ? wnd->GetChildByPath(name) : nullptr;
    }
    // Taps the centre of the child through the host's input instead of calling the listener: a
    // child at x 100 with width 40 is tapped at x 120. A failed assertion here ends Tap but not
    // the test that called it.
    void Tap(PauseWnd& w, const std::string& name) {
        auto o = Child(w, name);
        ASSERT_TRUE(o) << name;
        gui::Rect r = o->globalRect();
        host->Tap(r.x + r.w / 2, r.y + r.h / 2);
        Step(600);
    }
    // Tests take this number before an action and compare it afterwards, since opening a window
    // already records several requests.
    size_t sentNow() const { return probe->seen.size(); }

    uitest::TempDir data{"pause"};
    std::unique_ptr<PauseMgr> mgr;
    std::unique_ptr<FakeAds> ads;
    std::unique_ptr<BusProbe> probe;
    int closeWater_ = 0;
};

// Kinds 1 and 3 show the same component, "1010PauseWnd", through different window classes, so the
// name check cannot tell those two apart.
TEST_F(PauseTest, EveryKindOpensItsWindowOnceAndKeepsIt) {
    Listen();
    struct Case { int32_t kind; std::string component; };
    for (const Case& c : {Case{0, "WaterPauseWnd"}, {1, "1010PauseWnd"}, {2, "2048PauseWnd"}, {3, "1010PauseWnd"},
                          {4, "MajongPauseWnd"}}) {
        Pause(c.kind);
        ASSERT_TRUE(uiRoot->_Data.size() > 0);
        // The window opened last is expected at the end of the root's list.
        auto* top = uiRoot->_Data.back();
        EXPECT_EQ(top->_WndName(), c.component) << "kind " << c.kind;
        EXPECT_TRUE(top->_IsShow());
        EXPECT_EQ(Child(*static_cast<PauseWnd*>(top), "_BtmPanel.title")->text(), "Paused");
        // For a look at each window: PP_PAUSE_SHOTS=<folder>.
        if (const char* shots = std::getenv("PP_PAUSE_SHOTS"))
            host->Screenshot(std::string(shots) + "/pause" + std::to_string(c.kind) + ".png");
    }
    // The second request for kind 0 must leave the pointer unchanged, which shows that the manager
    // reopened its window instead of making another.
    WaterPauseWnd* water = mgr->_WaterPause.get();
    Pause(0);
    EXPECT_EQ(mgr->_WaterPause.get(), water) << "one window object per kind for the run";
}

TEST_F(PauseTest, KindsOutsideTheFiveAndOtherRecordsOpenNothing) {
    Listen();
    const size_t windows = uiRoot->_Data.size();
    // These requests are meant to log errors and warnings, so the console is muted while they run
    // and turned on again afterwards.
    engine::Log::SetConsoleEnabled(false);
    for (int32_t kind : {-1, 5, 1000}) Pause(kind);
    // Neither a record without a value nor one holding the text "0" passes the manager's integer
    // cast, so the text is not read as kind 0.
    Msg::Send(MsgID::OpenPauseWnd);
    Msg::Send(MsgID::OpenPauseWnd, std::string("0"));
    engine::Log::SetConsoleEnabled(true);
    EXPECT_EQ(uiRoot->_Data.size(), windows);
    EXPECT_EQ(probe->Count(MsgID::Play), 0u) << "the game stays stopped";
}

TEST_F(PauseTest, ContinueSendsPlayOnceAndNothingElse) {
    Listen();
    Pause(0);
    auto& w = *mgr->_WaterPause;
    // Counted after the window is open, so the status requests made while opening stay out of the
    // comparison and exactly one message, Play, may follow.
    const size_t before = sentNow();
    Tap(w, "_ContinueBtn");
    EXPECT_FALSE(w._Exist()) << "closed, not hidden";
    ASSERT_EQ(sentNow(), before + 1);
    EXPECT_EQ(probe->seen.back().id, MsgID::Play);
    EXPECT_EQ(ads->asked, 0);
    EXPECT_EQ(closeWater_, 0);
}

TEST_F(PauseTest, WaterHomeWaitsForTheInterstitialWhateverItsResult) {
    Listen();
    // The first pass answers true and the second false. The requests go 1, 2, and closeWater_ is 0
    // then 1 in the first pass, 1 then 2 in the second, so it moves at the callback and not at the
    // tap.
    for (bool shown : {true, false}) {
        Pause(0);
        Tap(*mgr->_WaterPause, "_HomeBtn");
        EXPECT_EQ(ads->asked, shown ? 1 : 2);
        EXPECT_EQ(closeWater_, shown ? 0 : 1) << "not before the callback";
        ASSERT_TRUE(ads->pending);
        // Taken out and cleared before the call, so the next pass can find a callback only if the
        // window asked for a new interstitial.
        auto cb = std::move(ads->pending);
        ads->pending = nullptr;
        cb(shown);
        EXPECT_EQ(closeWater_, shown ? 1 : 2);
    }
    EXPECT_EQ(probe->Count(MsgID::Play), 0u) << "home does not resume the game";
}

// Music opens selected and sound unselected, from the answers 1 and 0. One tap flips each, so the
// messages carry the new states, 0 for music and 1 for sound.
TEST_F(PauseTest, WaterSwitchesShowAndSendTheirState) {
    Listen();
    Pause(0);
    auto& w = *mgr->_WaterPause;
    ASSERT_TRUE(w._MusicBtn && w._SoundBtn);
    EXPECT_TRUE(w._MusicBtn->selected());
    EXPECT_FALSE(w._SoundBtn->selected());
    Tap(w, "_MusicBtn");
    Tap(w, "_SoundBtn");
    Tap(w, "_PhbBtn");
    EXPECT_EQ(probe->Of(MsgID::SwitchBgSoundStatus), std::vector<std::string>{"0"});
    EXPECT_EQ(probe->Of(MsgID::SwitchSoundStatus), std::vector<std::string>{"1"});
    EXPECT_EQ(probe->Count(MsgID::OpenSourcePhb), 1u);
    EXPECT_TRUE(w._IsShow()) << "switches leave the window open";
}

TEST_F(PauseTest, BlockPuzzleOffersTasksButNoSwitchesOrShare) {
    Listen();
    // A count above 0 must appear as the task button's title and move the redstatus controller to
    // page 1.
    probe->AnswerInt(MsgID::GetTaskRed, 3);
    Pause(1);
    auto& w = *mgr->_ElsPauseUI;
    EXPECT_EQ(probe->Count(MsgID::RefashPhb), 1u);
    // The handles stay null because this kind does not bind these buttons, and the zero counts
    // below show that no switch status was requested either.
    EXPECT_FALSE(w._MusicBtn || w._SoundBtn || w._VibBtn || w._ShareBtn);
    EXPECT_EQ(probe->Count(MsgID::GetBgSoundStatus) + probe->Count(MsgID::GetSoundStatus), 0u);
    ASSERT_TRUE(w._TaskBtn && w._Redstatus);
    EXPECT_EQ(w._TaskBtn->title(), "3");
    EXPECT_EQ(w._Redstatus->selectedIndex(), 1);
    Tap(w, "_TaskBtn");
    EXPECT_EQ(probe->Of(MsgID::OpenTaskWnd), std::vector<std::string>{""}) << "a plain record";
    EXPECT_EQ(probe->Count(MsgID::Play), 0u);
}

// The title is written only when the count differs from the last one seen, which starts at 0. A
// first 0 therefore leaves it empty, 2 writes "2", and the return to 0 writes "0", while the
// controller page goes 0, 1, 0.
TEST_F(PauseTest, ClaimableCountFollowsWhileOpen) {
    Listen();
    probe->AnswerInt(MsgID::GetTaskRed, 0);
    Pause(1);
    auto& w = *mgr->_ElsPauseUI;
    ASSERT_TRUE(w._TaskBtn);
    const std::string untouched = w._TaskBtn->title();
    EXPECT_EQ(w._Redstatus->selectedIndex(), 0);
    EXPECT_EQ(untouched, "") << "a count of 0 from the start writes nothing";
    // Replaces the probe's answer while the window stays open, so the next Step must pick it up
    // without another pause.
    probe->AnswerInt(MsgID::GetTaskRed, 2);
    Step(100);
    EXPECT_EQ(w._TaskBtn->title(), "2");
    EXPECT_EQ(w._Redstatus->selectedIndex(), 1);
    probe->AnswerInt(MsgID::GetTaskRed, 0);
    Step(100);
    EXPECT_EQ(w._TaskBtn->title(), "0");
    EXPECT_EQ(w._Redstatus->selectedIndex(), 0);
}

TEST_F(PauseTest, RestartAndHomeOfEachGameAfterTheInterstitial) {
    Listen();
    ads->refuseAtOnce = true;  // the callback runs inside the close hook
    // OpenMain in the last field means a second message must end the sequence. Play there is a
    // filler, for rows where the first message must be the sole one.
    struct Case { int32_t kind; std::string button; MsgID first; std::string value; MsgID then; };
    for (const Case& c : {Case{1, "_RestartBtn", MsgID::Restart1010, "0", MsgID::Play},
                          {1, "_HomeBtn", MsgID::Close1010, "", MsgID::Play},
                          {4, "_RestartBtn", MsgID::MahjongOpen, "-1", MsgID::Play},
                          {4, "_HomeBtn", MsgID::MahjongHide, "", MsgID::OpenMain}}) {
        Pause(c.kind);
        // The cast gives both arms of the conditional a common type, PauseWnd*, since the two
        // windows come from fields of different types.
        PauseWnd* w = c.kind == 1 ? static_cast<PauseWnd*>(mgr->_ElsPauseUI.get()) : mgr->_MahJongPauseWnd.get();
        const size_t before = sentNow();
        Tap(*w, c.button);
        // A window with a task button asks for GetTaskRed as it ticks, so those requests are
        // dropped before the order of the others is judged.
        std::vector<MsgID> after;
        for (size_t i = before; i < probe->seen.size(); ++i)
            if (probe->seen[i].id != MsgID::GetTaskRed) after.push_back(probe->seen[i].id);
        ASSERT_FALSE(after.empty()) << c.button;
        EXPECT_EQ(after.front(), c.first) << c.kind << c.button;
        // The "-1" expected from the mahjong restart is MajongPauseWnd::kReplayCurrent.
        EXPECT_EQ(probe->Of(c.first).back(), c.value);
        if (c.then == MsgID::OpenMain) EXPECT_EQ(after.back(), MsgID::OpenMain) << "mahjong hides, then the main window";
        else EXPECT_EQ(after.size(), 1u);
    }
    // Restart and home go through the interstitial branch of the close, so none of the four rows
    // may resume the game.
    EXPECT_EQ(probe->Count(MsgID::Play), 0u);
}

// A child missing from the package would give a null button and a control that silently does
// nothing, so the names are checked against the package here.
TEST_F(PauseTest, ThePackageHoldsEveryChildTheWindowsBind) {
    const std::vector<std::string> common = {"_BtmPanel.title", "_BtmPanel._CloseBtn", "_ContinueBtn", "_PhbBtn",
                                             "_HomeBtn"};
    // Takes the extra names by value and appends the shared five, so the Water row checks seven
    // children.
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.end(), common.begin(), common.end());
        return more;
    };
    gui::PackageChecker::Expect({"Game", "WaterPauseWnd", with({"_MusicBtn", "_SoundBtn"}), {}, {"up_in", "down_out"}});
    gui::PackageChecker::Expect({"Game", "1010PauseWnd", with({"_RestartBtn", "_TaskBtn"}), {"_TaskBtn:redstatus"},
                                 {"up_in", "down_out"}});
    gui::PackageChecker::Expect({"Game", "2048PauseWnd", with({"_RestartBtn", "_TaskBtn"}), {"_TaskBtn:redstatus"},
                                 {"up_in", "down_out"}});
    gui::PackageChecker::Expect({"Game", "MajongPauseWnd", with({"_RestartBtn", "_AutoButton"}), {},
                                 {"up_in", "down_out"}});
    std::vector<std::string> mine;
    // Keeps only the complaints that mention a pause component, so findings about other windows do
    // not fail this test. The break stops a line that matches two names from being added twice.
    for (const std::string& line : gui::PackageChecker::CheckAll())
        for (const char* name : {"PauseWnd", "PauseSwitch", "PauseWideBtn"})
            if (line.find(name) != std::string::npos) {
                mine.push_back(line);
                break;
            }
    // The expectations outlive this test unless removed, and would then be checked again by a
    // later CheckAll.
    gui::PackageChecker::ClearExpectations();
    // The message after the assertion is evaluated only when it fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(mine.empty()) << mine.front();
}

}  // namespace
