/*
 * Drives the achievement toast, the window and the reports through the bus: the tests send
 * messages to the real managers, then read back the widgets, the stored steps, the sounds a probe
 * saw and the calls the game services recorded. SetUp builds the managers, and TearDown releases
 * them before the shell stops. Tests that expect reports call SignIn first, which also clears the
 * recorded calls, so Sent() then holds only what came after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/ui/UIRoot.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GList.h"
#include "gui/GProgressBar.h"
#include "gui/GRoot.h"
#include "gui/PackageChecker.h"
#include "gui/UIPackage.h"
#include "phone/gameservices/GameServices.h"
#include "services/ranking/GameServicesIds.h"
#include "services/ranking/UserSDK.h"
#include "services/ranking/UserSDKMgr.h"
#include "shell/achievements/ChengjiuMgr.h"
#include "shell/achievements/ChengjiuTips.h"
#include "shell/achievements/ChengjiuWnd.h"
#include "shell/tasks/Task.h"
#include "shell/tasks/TaskData.h"
#include "shell/tasks/TaskDataMgr.h"
#include "shell/tasks/TaskManager.h"
#include "shell/tasks/TaskMgr.h"
#include "shell/testing/BusProbe.h"
#include "shell/testing/ShellUiTest.h"

namespace fs = std::filesystem;

namespace {
// The shipped task table, the tasks, the achievements and the game services.
class Achievements : public uitest::ShellUiTest {
protected:
    Achievements() : ShellUiTest("chengjiu") {}
    void SetUp() override {
        // Registered before the shell starts, so start-up messages are collected too.
        logId = engine::Log::AddCallback(
            [this](const std::string& m, const std::string&, engine::LogLevel) { logs.push_back(m); });
        StartShell(Options(0).NoScreen());
        // Without a delay, the short run in SignIn is enough for the sign-in to finish.
        engine::PlayerPrefs::SetFloat("phone.gameservices.signInDelay", 0.0f);
        // The task table lives in a shared instance. Unloading it here and in TearDown keeps the
        // table of one test from reaching the next.
        TaskManager::instance().Unload();
        tasks = std::make_unique<TaskMgr>();
        tasks->InitMgr();
        chengjiu = std::make_unique<ChengjiuMgr>();
        chengjiu->InitMgr();
        // This may come after the achievement manager, because the toast looks the component up
        // only when it reports a step.
        sdkMgr = std::make_unique<UserSDKMgr>();
        sdkMgr->InitMgr();
        probe = std::make_unique<BusProbe>(std::initializer_list<MsgID>{MsgID::PlayClipSound, MsgID::TaskRed});
    }
    void TearDown() override {
        probe.reset();
        chengjiu.reset();
        sdkMgr.reset();
        tasks.reset();
        StopShell();
        // The game services are shared as well, so a sign-in or recorded call must not carry over
        // to the next test.
        phone::GameServices::Get().Reset();
        TaskManager::instance().Unload();
        // The callback captures this and writes to logs, so it has to go before the fixture does.
        engine::Log::RemoveCallback(logId);
    }
    void SignIn() {
        UserSDKMgr::SDK()->Login_Zhudong(nullptr);
        Run(0.1);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(UserSDKMgr::SDK()->Status());
        phone::GameServices::Get().ClearCalls();
    }
    TaskData* T(int32_t id) {
        // Gives null for an unknown id. The callers dereference the result at once, so the ids
        // they use must exist in the shipped table.
        for (auto& t : tasks->_DataMgr->_Data)
            if (t->_TaskID == id) return t.get();
        return nullptr;
    }
    // A task of the row's kind with a step of its own.
    TaskData* Stepped(int32_t type, int32_t lv) {
        // The task refers to its row by plain pointer, and the message carries the task the same
        // way. The two vectors keep both alive until the fixture is gone, and since each object
        // has its own allocation, a growing vector does not move it.
        rows.push_back(std::make_unique<Task>());
        rows.back()->bType = type;
        rows.back()->lv = lv;
        own.push_back(std::make_unique<TaskData>());
        own.back()->_Data = rows.back().get();
        return own.back().get();
    }
    std::vector<std::string> Sent() {
        std::vector<std::string> out;
        // rfind with position 0 is a starts-with test; calls of other kinds are left out.
        for (auto& c : phone::GameServices::Get().calls())
            if (c.rfind("achievement.", 0) == 0) out.push_back(c);
        return out;
    }
    // Null until the first valid toast message, because the manager builds the toast on demand.
    ChengjiuTips* Tips() { return chengjiu->_Tips.get(); }

    std::unique_ptr<TaskMgr> tasks;
    std::unique_ptr<ChengjiuMgr> chengjiu;
    std::unique_ptr<UserSDKMgr> sdkMgr;
    std::unique_ptr<BusProbe> probe;
    std::vector<std::unique_ptr<Task>> rows;
    std::vector<std::unique_ptr<TaskData>> own;
    std::vector<std::string> logs;
    int logId = 0;
};
}  // namespace

// Two dice tasks reached by one report: each new step is sent once, the toast
// shows the higher with one sound; a repeat report changes nothing.
TEST_F(Achievements, EachNewStepIsToastedAndSentOnce) {
    SignIn();
    Msg::Send(MsgID::CompleteTask, TaskType::Dice_King, 6000, false);  // reaches steps 1 and 2
    Run(0.3);
    ASSERT_TRUE(Tips() && Tips()->_Exist());
    EXPECT_EQ(Tips()->_Lv->selectedIndex(), 2);
    // Two increments of 1, not 1 and 2: the second report sends step 2 less the 1 already sent.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"achievement.increment pp.achievement.natural_master 1",
                                                "achievement.increment pp.achievement.natural_master 1"}));
    // Both toasts fall in the same frame, and the sound plays once per frame.
    EXPECT_EQ(probe->Of(MsgID::PlayClipSound), std::vector<std::string>{"通用-成就"});
    Msg::Send(MsgID::CompleteTask, TaskType::Dice_King, 6100, false);
    Run(0.1);
    EXPECT_EQ(Sent().size(), 2u);
    EXPECT_EQ(probe->Count(MsgID::PlayClipSound), 1u);
    EXPECT_EQ(Tips()->_Dic["天生高手"], 2);
}

TEST_F(Achievements, AOneStepAchievementReportsAHundredPercentAndTheToastCapsItsStepAtNine) {
    SignIn();
    // Step 0 takes the percentage branch of Report instead of the increment, and selects page 0.
    Msg::Send(MsgID::ChengjiuTip, Stepped(static_cast<int32_t>(TaskType::LJ_UseCoin), 0));
    EXPECT_EQ(Sent(), std::vector<std::string>{"achievement.progress pp.achievement.tycoon 100"});
    EXPECT_EQ(Tips()->_Lv->selectedIndex(), 0);
    // Nothing was sent for this achievement before, so all 12 steps go out as one increment, while
    // the toast's page stops at 9.
    Msg::Send(MsgID::ChengjiuTip, Stepped(static_cast<int32_t>(TaskType::LJ_Continue), 12));
    EXPECT_EQ(Tips()->_Lv->selectedIndex(), 9);
    EXPECT_EQ(Sent().back(), "achievement.increment pp.achievement.avenger 12");
    EXPECT_EQ(Tips()->tips->text(), "Avenger");
}

// Signed out, the step is toasted and kept; the next report after sign-in
// sends it without a second toast.
TEST_F(Achievements, AStepReachedSignedOutIsSentOnceSignedIn) {
    Msg::Send(MsgID::CompleteTask, TaskType::LJ_Continue, 1, true);
    // Long enough for the transition to end, whose callback hides the toast.
    Run(3.0);
    EXPECT_EQ(probe->Count(MsgID::PlayClipSound), 1u);
    EXPECT_FALSE(Tips()->Visible());  // played and gone
    // Report returned at the status check without marking the step as sent, which is why the
    // message below can still deliver it.
    EXPECT_TRUE(Sent().empty());
    SignIn();
    Msg::Send(MsgID::CompleteTask, TaskType::LJ_Continue, 1, true);
    EXPECT_EQ(Sent(), std::vector<std::string>{"achievement.increment pp.achievement.avenger 1"});
    EXPECT_EQ(probe->Count(MsgID::PlayClipSound), 1u);
    // The repeated step takes the path for known steps, which reports without opening the toast.
    EXPECT_FALSE(Tips()->Visible());
}

TEST_F(Achievements, TheWindowShowsTheClaimedStepOrTheBarClampedToItsTarget) {
    // Progress alone is not enough: 51 and 52 are claimed and bring the dice row to lv.2, while 53
    // gets the same progress but no claim and does not raise it.
    T(51)->_Claimed = true;
    T(52)->_Claimed = true;
    T(51)->_Progress = T(52)->_Progress = T(53)->_Progress = 7000;
    T(61)->_Progress = 900;  // past its target of 500
    Msg::Send(MsgID::OpenChengjiu);
    Run(0.5);
    ChengjiuWnd* w = chengjiu->_Wnd.get();
    ASSERT_TRUE(w && w->_Exist());
    ASSERT_EQ(w->_Entries.size(), 10u);
    std::set<std::string> names;
    for (auto& e : w->_Entries) names.insert(e.name);
    // As many distinct names as entries, so the tasks of one achievement were merged into one row.
    EXPECT_EQ(names.size(), 10u);
    auto item = [&](const std::string& name) -> std::shared_ptr<gui::GComponent> {
        for (size_t i = 0; i < w->_Entries.size(); ++i)
            if (w->_Entries[i].name == name) {
                // The same index serves for the entry and for the child, which holds as long as
                // the list keeps one child per entry in their order.
                w->_List->ScrollToView(static_cast<int>(i), false, false);
                Run(0.05);
                return w->_List->GetChildAt(static_cast<int>(i))->asCom();
            }
        return nullptr;
    };
    auto dice = item("天生高手");
    ASSERT_TRUE(dice);
    EXPECT_TRUE(dice->GetChild("_lvCoin")->visible());
    EXPECT_EQ(dice->GetChild("_lvCoin")->text(), "lv.2");
    EXPECT_FALSE(dice->GetChild("bar")->visible());
    auto coins = item("大富翁");
    ASSERT_TRUE(coins);
    // With nothing claimed the step stays at -1, so the level badge gives way to the bar.
    EXPECT_FALSE(coins->GetChild("_lvCoin")->visible());
    auto bar = coins->GetChild("bar")->asProgress();
    EXPECT_TRUE(bar->visible());
    EXPECT_DOUBLE_EQ(bar->max(), 500);
    EXPECT_DOUBLE_EQ(bar->value(), 500);
    // The entry is found by its key, while the title shows the translated text.
    EXPECT_EQ(coins->GetChild("title")->text(), "Tycoon");
}

TEST_F(Achievements, ARecordOfTheWrongKindIsLoggedAndIgnored) {
    // Neither record is of the type its handler casts to, so each handler logs one line and
    // returns before the toast is built.
    Msg::Send(MsgID::ChengjiuTip, 3);
    Msg::Send(MsgID::ShowScoreTip, std::string("3"));
    EXPECT_FALSE(Tips());
    int errors = 0;
    // Other code may log too; only lines with the manager's own prefix count.
    for (auto& l : logs) errors += l.find("ChengjiuMgr:") != std::string::npos ? 1 : 0;
    EXPECT_EQ(errors, 2);
}

// Every achievement has its tasks (steps rising with their targets), its
// title key, its medal in the package and its game-services id.
TEST_F(Achievements, EveryAchievementHasStepsAKeyAMedalAndAnId) {
    // No window is opened in this test, so the package is loaded by hand for the medal lookups
    // below.
    gui::UIPackage::AddPackage("UI/Game");
    const std::vector<Task>* table = TaskManager::instance()._GetData();
    ASSERT_TRUE(table);
    for (const std::string& name : GameServicesIds::AchievementNames()) {
        SCOPED_TRACE(name);
        std::vector<const Task*> steps;
        for (const Task& r : *table)
            if (r.achievement == name) steps.push_back(&r);
        ASSERT_GE(steps.size(), 1u);
        for (size_t i = 0; i < steps.size(); ++i) {
            // Rows are taken in table order: the first must be step 1, the next step 2, with no
            // gap or repeat. All steps of an achievement share one task kind, and each target lies
            // above the one before.
            EXPECT_EQ(steps[i]->lv, static_cast<int32_t>(i) + 1);
            EXPECT_EQ(steps[i]->bType, steps[0]->bType);
            if (i) {
                EXPECT_GT(steps[i]->IntParams, steps[i - 1]->IntParams);
            }
        }
        EXPECT_FALSE(GameServicesIds::AchievementId(name).empty());
        EXPECT_FALSE(gui::UIPackage::GetItemURL("Game", name).empty());
    }
    // Names the children, controllers and transitions to be found in the layouts. The toast and
    // the window skip a part they cannot find, so a renamed one would show no error while the game
    // runs.
    gui::PackageChecker::Expect({"Game", "TipWnd", {"tips", "tips.title", "tips.icon", "tips.head", "tips.lvLab"},
                                 {"tips:Model", "tips:lv"}, {"show"}});
    gui::PackageChecker::Expect({"Game", "ChengjiuWnd", {"_BtmPanel.title", "_BtmPanel._CloseBtn", "_List"}, {},
                                 {"up_in", "down_out"}});
    gui::PackageChecker::Expect({"Game", "ChengjiuItem", {"title", "icon", "desc", "bar", "_lvCoin"}, {}, {}});
    std::vector<std::string> mine;
    // CheckAll can also return lines about other windows; only those naming these layouts matter
    // here.
    for (const std::string& line : gui::PackageChecker::CheckAll())
        if (line.find("Chengjiu") != std::string::npos || line.find("TipWnd") != std::string::npos) mine.push_back(line);
    // Cleared so that these expectations do not reach later tests in the same process.
    gui::PackageChecker::ClearExpectations();
    // The message is evaluated only on failure, when the list has at least one line, so front() is
    // valid there.
    EXPECT_TRUE(mine.empty()) << mine.front();
}
