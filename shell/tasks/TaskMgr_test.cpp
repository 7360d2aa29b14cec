// The task list over a small table of its own, and the task window over the
// real packages and table.
#include "shell/tasks/TaskMgr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgGameRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/lang/MutilLge.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/ui/UIRoot.h"
#include "framework/util/BoxNumManager.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GList.h"
#include "gui/GProgressBar.h"
#include "gui/GRoot.h"
#include "gui/PackageChecker.h"
#include "gui/UIPackage.h"
#include "shell/tasks/Task.h"
#include "shell/tasks/TaskData.h"
#include "shell/tasks/TaskDataMgr.h"
#include "shell/tasks/TaskManager.h"
#include "shell/tasks/TaskWnd.h"
#include "shell/testing/BusProbe.h"
#include "shell/testing/ShellUiTest.h"

namespace fs = std::filesystem;

namespace {

// ID Name Desc bType StarNum IsDaily Reward IntParams StrParams UICoexist lv achievement
const char* const kTable =
    "id\tname\tdesc\ttype\tstar\tdaily\treward\ttarget\tstr\tui\tlv\tach\n"
    "ID\tName\tDesc\tbType\tStarNum\tIsDaily\tReward\tIntParams\tStrParams\tUICoexist\tlv\tachievement\n"
    "1\tlogin\td{0}\t1\t0\t1\t50\t1\t\t0\t0\t\n"
    "2\tads\td{0}\t2\t0\t1\t60\t2\t\t0\t0\t\n"
    "11\tlj\td{0}\t11\t0\t0\t10\t3\t\t0\t1\t\n"
    "12\tlj\td{0}\t11\t0\t0\t20\t7\t\t0\t2\t\n"
    "13\tlj\td{0}\t11\t0\t0\t30\t30\t\t0\t3\t\n"
    "21\ttime\td{0}\t12\t0\t0\t10\t30\t\t0\t0\t\n"
    "31\tdaily\td{0}\t16\t0\t0\t10\t10\t\t0\t0\t\n"
    "41\tlv\td{0}\t21\t0\t0\t10\t5\t\t0\t1\t\n"
    "42\tlv\td{0}\t21\t0\t0\t10\t10\t\t0\t2\tlevels\n"
    "51\tbox\td{0}\t1013\t0\t0\t10\t0\t4\t0\t1\t\n"
    "52\tbox\td{0}\t1013\t0\t0\t10\t0\t16\t0\t2\t\n"
    "53\tbox\td{0}\t1013\t0\t0\t10\t0\t64\t0\t3\t\n"
    "8\tdownload\td{0}\t8\t0\t1\t10\t1\t\t0\t0\t\n";

// Runs TaskMgr on a headless host, in a private folder that holds the small table above. Each
// Start and Stop pair plays one run of the game, so a test can restart on the same or another day
// and see what the stored list brings back.
class TaskList : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        logId = engine::Log::AddCallback(
            [this](const std::string& m, const std::string&, engine::LogLevel) { logs.push_back(m); });
        // The process id keeps test processes that run side by side apart, and the removal clears
        // what an aborted run may have left.
        dir = fs::temp_directory_path() / ("pp-tasks-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "assets" / "cfg");
        std::ofstream(dir / "assets" / "cfg" / "Task.txt") << kTable;
        // The big-number test needs the real display texts, so this table is copied instead of
        // made up.
        fs::copy_file(fs::path(PP_ASSETS_DIR) / "cfg" / "BoxNum.txt", dir / "assets" / "cfg" / "BoxNum.txt");
    }
    void TearDown() override {
        // Ends the run first, while the folder it writes to still exists.
        Stop();
        engine::Time::SetDateClock(nullptr);
        engine::Log::RemoveCallback(logId);
        engine::Log::SetConsoleEnabled(true);
        fs::remove_all(dir);
    }
    // One run on `day`; the data folder survives from run to run.
    void Start(int day) {
        engine::EngineConfig cfg;
        cfg.dataDir = (dir / "data").string();
        cfg.assetsDir = (dir / "assets").string();
        host = std::make_unique<engine::HeadlessHost>(cfg);
        // The day must be set before InitMgr, which counts the login for today.
        At(day);
        // These hold their content for the whole process. Dropping it makes the run read from its
        // files, as a new process would.
        PlayerPrefsMgr::Clear();
        TaskManager::instance().Unload();
        BoxNumManager::instance().Unload();
        center = std::make_unique<MessageCenter>();
        tasks = std::make_unique<TaskMgr>();
        tasks->InitMgr();
        // Made after InitMgr, so it hears nothing of what the start itself sends.
        probe = std::make_unique<BusProbe>(
            std::initializer_list<MsgID>{MsgID::TaskRed, MsgID::ChengjiuTip, MsgID::MoreGameCanOpen});
    }
    void Stop() {
        // Quitting writes the stored values to disk for the next Start, so it must come before
        // Clear. TearDown calls Stop again after a test that already did; the check on the host
        // skips the write then.
        if (host) PlayerPrefsMgr().OnApplicationQuit();
        // Taken down in the reverse order of Start, so the users of the message centre go before
        // it and the host goes last.
        probe.reset();
        tasks.reset();
        center.reset();
        host.reset();
        PlayerPrefsMgr::Clear();
        TaskManager::instance().Unload();
        BoxNumManager::instance().Unload();
    }
    void At(int day) {
        engine::Time::SetDateClock([day] {
            engine::LocalDateTime t = engine::Time::MakeDate(2026, 1, 1, 12);
            // Only the day of the year is replaced, because the tasks read nothing else of the
            // date.
            t.dayOfYear = day;
            return t;
        });
    }
    TaskData* T(int32_t id) {
        for (auto& t : tasks->_DataMgr->_Data)
            if (t->_TaskID == id) return t.get();
        return nullptr;
    }
    // The -1 tells a missing task from one without progress.
    int32_t P(int32_t id) { return T(id) ? T(id)->_Progress : -1; }
    // Goes over the bus, so the handler and its answer of 0 are tested along with the list.
    static void Report(TaskType t, int32_t v, bool add = true) {
        EXPECT_EQ(Msg::Send(MsgID::CompleteTask, t, v, add)->_I(), 0);
    }
    // The check asks for more than 1000 ms, so 1008 makes a single call run the once-a-second
    // work.
    void Second() { tasks->OnUpdate(1008); }

    fs::path dir;
    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<MessageCenter> center;
    std::unique_ptr<TaskMgr> tasks;
    std::unique_ptr<BusProbe> probe;
    std::vector<std::string> logs;
    int logId = 0;
};

// Three runs share one data folder: day 40, day 40 again and day 41. Progress of 1, 1 and 2 shows
// that the login count follows the stored day stamp and not the number of starts.
TEST_F(TaskList, FreshInstallMirrorsTheTableAndEachStartCountsTheLoginOncePerDay) {
    Start(40);
    std::vector<int32_t> ids;
    for (auto& t : tasks->_DataMgr->_Data) ids.push_back(t->_TaskID);
    // The order is that of the table's lines, not of the ids, so 8 comes last.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 11, 12, 13, 21, 31, 41, 42, 51, 52, 53, 8}));
    EXPECT_EQ(P(1), 1);
    EXPECT_EQ(T(1)->_Time, 40);
    // The three steps share one type, so a single login moves them all.
    for (int32_t id : {11, 12, 13}) EXPECT_EQ(P(id), 1) << id;
    // The daily login completed before anything listened: its report is lost.
    EXPECT_EQ(P(31), 0);
    // This also saves the list. Stop only writes out what the store already holds, so without this
    // step the next run would know nothing of the login.
    Second();
    // Only the daily login, at 1 of 1, can be claimed; task 11 stands at 1 of 3.
    EXPECT_EQ(probe->Of(MsgID::TaskRed), std::vector<std::string>{"1"});
    EXPECT_EQ(Msg::Send(MsgID::GetTaskRed)->_I(), 1);
    Stop();

    Start(40);  // same day: nothing counts again
    EXPECT_EQ(P(1), 1);
    for (int32_t id : {11, 12, 13}) EXPECT_EQ(P(id), 1) << id;
    Second();
    Stop();

    Start(41);
    EXPECT_EQ(P(1), 2);  // a new day clears nothing but lets it count
    for (int32_t id : {11, 12, 13}) EXPECT_EQ(P(id), 2) << id;
    // Nothing has been saved since this start, so the text is that of the run before. Its first 11
    // characters are the wrapper around the list, which stored data depends on.
    EXPECT_EQ(PlayerPrefsMgr::GetString("TaskDataMgr").substr(0, 11), "{\"target\":[");
}

// The ads task has a target of 2. The second report reaches it, stamps the day and counts one
// finished daily task on 31; the third is ignored until the day changes.
TEST_F(TaskList, ADailyTaskCountsOncePerDayAndReportsItsCompletion) {
    Start(40);
    Report(TaskType::Daily_Ads, 1);
    Report(TaskType::Daily_Ads, 1);
    EXPECT_EQ(P(2), 2);
    EXPECT_EQ(P(31), 1);  // the completed daily task, heard now
    Report(TaskType::Daily_Ads, 1);
    EXPECT_EQ(P(2), 2);
    EXPECT_EQ(P(31), 1);

    Second();  // still today: the stamp stays
    Report(TaskType::Daily_Ads, 1);
    EXPECT_EQ(P(2), 2);

    // The stamp of 40 no longer matches the day, so the next once-a-second pass sets it to 0.
    At(41);
    Second();
    EXPECT_EQ(T(2)->_Time, 0);
    Report(TaskType::Daily_Ads, 1);
    // Progress is kept over the day change, so one report takes it from 2 to 3. That is already
    // past the target and counts on task 31 again.
    EXPECT_EQ(P(2), 3);
    EXPECT_EQ(P(31), 2);
}

TEST_F(TaskList, ACumulativeTaskKeepsCountingAfterItsClaimAndTipsEveryTime) {
    Start(40);
    // With add off, the value is the level reached: it meets the target 5 of task 41 but not the
    // 10 of task 42.
    Report(TaskType::UpLevel, 5, false);
    EXPECT_EQ(P(41), 5);
    EXPECT_EQ(P(42), 5);
    // Only the reached task tips; both tasks of the type share the achievement.
    ASSERT_EQ(probe->Count(MsgID::ChengjiuTip), 1u);
    // Row 41 names no achievement itself; the name is found on row 42, which has the same type.
    EXPECT_EQ(T(41)->_ChengjiuName(), "levels");
    // A claim rules out a second claim, but progress and tips go on.
    T(41)->_Claimed = true;
    Report(TaskType::UpLevel, 6, false);
    EXPECT_EQ(P(41), 6);
    EXPECT_EQ(probe->Count(MsgID::ChengjiuTip), 2u);
    EXPECT_FALSE(T(41)->_CanClaim());
    // A report of a type without tasks changes nothing but is saved anyway.
    tasks->_DataMgr->_IsNeedSave = false;
    Report(TaskType::UnLock, 3);
    EXPECT_TRUE(tasks->_DataMgr->_IsNeedSave);
}

// Checks which step stands for each type and how the weights order them, before and after a claim
// and an answer about the download task.
TEST_F(TaskList, TheShownListHoldsTheFirstOpenTaskOfEachTypeNearestToDoneFirst) {
    Start(40);
    // The start counted one login, so two more make 3.
    Report(TaskType::LJ_Login, 2);  // 3 of 3, 7 and 30
    for (int32_t id : {11, 12, 13}) EXPECT_EQ(P(id), 3) << id;
    auto ids = [&] {
        std::vector<int32_t> out;
        for (TaskData* t : tasks->_DataMgr->GetShowData()) out.push_back(t->_TaskID);
        return out;
    };
    // login 1/1 and lj 3/3 first (table order), then ads 0/2 ...; the box
    // task without a target and without progress comes last; no download.
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 11, 2, 21, 31, 41, 51}));
    // Task 12 moves up as the next open step. At 3 of 7 it weighs about 0.43, still ahead of the
    // tasks at 0.
    T(11)->_Claimed = true;
    // Until now nothing answered, which leaves task 8 out. With a yes it joins at 0 of 1, behind
    // the other tasks at 0 and ahead of task 51, which weighs -1.
    probe->AnswerBool(MsgID::MoreGameCanOpen, true);
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 12, 2, 21, 31, 41, 8, 51}));
    auto* list = dynamic_cast<MsgRstListTaskData*>(Msg::Send(MsgID::TaskList));
    ASSERT_TRUE(list);
    // The list sent over the bus is not filtered: all 13 tasks are in it, the claimed one
    // included.
    EXPECT_EQ(list->_Result.size(), 13u);
}

TEST_F(TaskList, TicksGatherWholeMinutesAndASecondSendsTheClaimableCount) {
    Start(40);
    // Minutes are full at ticks 60 and 120, and the last five ticks are left over.
    for (int i = 0; i < 125; ++i) tasks->OnUpdate(1000);
    EXPECT_EQ(P(21), 2);
    EXPECT_EQ(tasks->_MinuteTime, 5000);
    // 1000 ms is not more than a second: the first update comes with the second tick.
    EXPECT_EQ(probe->Count(MsgID::TaskRed), 124u);
}

TEST_F(TaskList, ABigNumberCompletesTheMatchingTaskAndThoseBeforeIt) {
    Start(40);
    // The match is made on text, so the test first makes sure that 16 is displayed just as row 52
    // spells it.
    ASSERT_EQ(BoxNumManager::GetValue(BigData(16)), "16");
    Msg::Send(MsgTaskTypeBig::Get(MsgID::CompleteTask, TaskType::Dice_King, BigData(16)));
    EXPECT_EQ(P(51), 1);
    EXPECT_EQ(P(52), 1);
    EXPECT_EQ(P(53), 0);
    // These rows have no numeric target, so progress 1 is enough for a claim.
    EXPECT_TRUE(T(52)->_CanClaim());
}

// The stored texts are, in turn, cut off, made of an unknown id only, holding an id that is not a
// number, and without tasks. Each must end in the full list of 13 and at least one log line.
TEST_F(TaskList, ABrokenOrStaleStoredListIsLoggedAndRebuiltWithoutTouchingOtherData) {
    for (const char* stored : {"{\"target\":[{\"_TaskID\":1,", "{\"target\":[{\"_TaskID\":999,\"_Progress\":5}]}",
                               "{\"target\":[{\"_TaskID\":\"x\"}]}", "{\"target\":[]}"}) {
        SCOPED_TRACE(stored);
        // An ordinary run first, so the text below replaces a list that was really stored.
        Start(40);
        Stop();
        engine::EngineConfig cfg;
        cfg.dataDir = (dir / "data").string();
        {
            // A bare host without a TaskMgr, so nothing reads or rewrites the list before it is on
            // disk.
            engine::HeadlessHost h(cfg);
            PlayerPrefsMgr::Clear();
            PlayerPrefsMgr::SetString("TaskDataMgr", stored);
            // A value that is not the task list's own; it must come through the rebuild unchanged.
            PlayerPrefsMgr::SetInt("ZqCoin", 321);
            PlayerPrefsMgr().OnApplicationQuit();
            PlayerPrefsMgr::Clear();
        }
        // Forgets earlier messages, so that only the next start can satisfy the check on the log.
        logs.clear();
        Start(40);
        EXPECT_EQ(tasks->_DataMgr->_Data.size(), 13u);
        // The rebuilt list exists before the login is counted, so this start's login lands on it.
        EXPECT_EQ(P(1), 1);
        EXPECT_FALSE(logs.empty());
        EXPECT_EQ(PlayerPrefsMgr::GetInt("ZqCoin", 0), 321);
        Stop();
        // The next text must not meet the store this one left behind.
        fs::remove_all(dir / "data");
    }
}

// The stored list mixes a claimed task, an unknown id, a second entry for 12 and a progress far
// too large for the field, and lacks most of the table's rows.
TEST_F(TaskList, AStoredListKeepsEveryKnownEntryDropsUnknownOnesAndGainsNewRows) {
    Start(40);
    Stop();
    engine::EngineConfig cfg;
    cfg.dataDir = (dir / "data").string();
    {
        engine::HeadlessHost h(cfg);
        PlayerPrefsMgr::Clear();
        PlayerPrefsMgr::SetString("TaskDataMgr",
                                  "{\"target\":[{\"_TaskID\":12,\"_Progress\":7,\"_Claimed\":true},"
                                  "{\"_TaskID\":999,\"_Progress\":5},{\"_TaskID\":12,\"_Progress\":1},"
                                  "{\"_TaskID\":21,\"_Progress\":1e300}]}");
        PlayerPrefsMgr().OnApplicationQuit();
        PlayerPrefsMgr::Clear();
    }
    logs.clear();
    Start(40);
    const size_t rows = TaskManager::instance()._GetData()->size();
    // Two entries are kept, two are dropped and eleven rows are added, which makes 13.
    EXPECT_EQ(tasks->_DataMgr->_Data.size(), rows);
    EXPECT_EQ(T(999), nullptr);
    ASSERT_NE(T(12), nullptr);
    // The second entry for 12 carries no claim, so this also proves that the first one won.
    EXPECT_TRUE(T(12)->_Claimed);
    EXPECT_GE(P(12), 7);  // the start's login may count on top
    // The stored 1e300 does not fit and reads as the largest value the field can hold.
    EXPECT_EQ(P(21), INT32_MAX);
    EXPECT_FALSE(logs.empty());
    Stop();
}

// The window over the real table and packages.
class TaskWindow : public uitest::ShellUiTest {
protected:
    TaskWindow() : ShellUiTest("taskwnd") {}
    void SetUp() override {
        StartShell(Options(0).Utils().NoScreen());
        // The rows are shared by the whole process; unloading them makes this test read the
        // shell's real table.
        TaskManager::instance().Unload();
        tasks = std::make_unique<TaskMgr>();
        tasks->InitMgr();
        // The probe takes the place of the game around the window: it records these messages and
        // keeps the callbacks sent with them, which the tests then call by hand.
        probe = std::make_unique<BusProbe>(std::initializer_list<MsgID>{
            MsgID::Play, MsgID::PlayLoopBeizer, MsgID::InCome, MsgID::ShowVideo, MsgID::HasVideo, MsgID::TaskRed,
            MsgID::MoreGameCanOpen, MsgID::UmengLog, MsgID::OnShare});
    }
    void TearDown() override {
        // The probe and the manager go before the shell they run on.
        probe.reset();
        tasks.reset();
        StopShell();
        TaskManager::instance().Unload();
    }
    // Null until the first OpenTaskWnd; after that the object stays, also while the window is
    // closed.
    TaskWnd* Wnd() { return tasks->_TaskWnd.get(); }
    std::shared_ptr<gui::GComponent> Item(int i) { return Wnd()->_List->GetChildAt(i)->asCom(); }

    std::unique_ptr<TaskMgr> tasks;
    std::unique_ptr<BusProbe> probe;
};

// A value of 1 on opening means that closing sends no Play. Both openings use the same window
// object, so the second one also shows that the flag does not stick.
TEST_F(TaskWindow, ClosingResumesTheGameOnlyWhenNotOpenedFromTheMainWindow) {
    EXPECT_EQ(Msg::Send(MsgID::OpenTaskWnd, 1)->_I(), 1);
    Run(0.5);
    ASSERT_TRUE(Wnd() && Wnd()->_Exist());
    EXPECT_TRUE(Wnd()->_NotContinuePlay);
    Wnd()->Close();
    Run(0.5);
    EXPECT_FALSE(Wnd()->_Exist());
    EXPECT_EQ(probe->Count(MsgID::Play), 0u);

    // Sent without a value, so the handler finds no number and leaves the flag off.
    EXPECT_EQ(Msg::Send(MsgID::OpenTaskWnd)->_I(), 1);
    Run(0.5);
    EXPECT_FALSE(Wnd()->_NotContinuePlay);
    Wnd()->Close();
    Run(0.5);
    EXPECT_EQ(probe->Count(MsgID::Play), 1u);
}

// Follows one claim from the tap to the refreshed list and checks that the coins are paid exactly
// once, although three later steps could pay again: the landing, a second tap and the refresh.
TEST_F(TaskWindow, ClaimingPaysAtOnceFliesTheCoinsAndDropsTheTask) {
    Msg::Send(MsgID::OpenTaskWnd, 1);
    Run(0.5);
    ASSERT_TRUE(Wnd()->_List);
    ASSERT_GT(Wnd()->_List->numItems(), 1);
    // The daily login, counted at start, is the one claimable task and leads.
    TaskData* first = Wnd()->_TaskData[0];
    EXPECT_EQ(first->_Type(), static_cast<int32_t>(TaskType::Daily_Login));
    auto item = Item(0);
    EXPECT_TRUE(item->GetChild("_ClaimBtn")->visible());
    EXPECT_FALSE(item->GetChild("_GoToBtn")->visible());
    EXPECT_EQ(item->GetChild("coinLab")->text(), "x" + std::to_string(first->_Reward()));
    EXPECT_EQ(item->GetChild("bar")->asProgress()->value(), 1);
    auto second = Item(1);
    EXPECT_FALSE(second->GetChild("_ClaimBtn")->visible());
    // A missing translation turns into "?", so the comparison fails instead of passing on an empty
    // text.
    EXPECT_EQ(second->GetChild("_GoToBtn")->text(), MutilLge::GetValue("前往").value_or("?"));
    // Leaves a picture in the build folder to look at; nothing is compared with it.
    host->Screenshot((fs::path(PP_BINARY_DIR) / "task-window.png").string());

    TapObject(item->GetChild("_ClaimBtn"));
    EXPECT_TRUE(first->_Claimed);
    // Paid with the claim, so a kill during the flight loses nothing; the
    // landing pays nothing more.
    EXPECT_EQ(probe->Of(MsgID::InCome), std::vector<std::string>{std::to_string(first->_Reward())});
    ASSERT_EQ(probe->Count(MsgID::PlayLoopBeizer), 1u);
    // Calls the landing by hand, since the probe only keeps the callback.
    BusProbe::lastFlight()();
    EXPECT_EQ(probe->Of(MsgID::InCome).size(), 1u);
    TapObject(item->GetChild("_ClaimBtn"));  // already claimed: ignored
    Run(0.6);
    EXPECT_EQ(probe->Count(MsgID::PlayLoopBeizer), 1u);
    // The list has been filled again by now and must no longer offer the claimed task.
    for (TaskData* t : Wnd()->_TaskData) EXPECT_NE(t, first);
    // Whatever the claim did to the look of the first row, the task that now fills it must be
    // fully opaque.
    EXPECT_EQ(Item(0)->alpha(), 1);
}

// The same button acts by task type: the ads task asks for a video and pays coins for it, the play
// task closes the window.
TEST_F(TaskWindow, GoToWatchesAVideoForCoinsOrClosesTheWindow) {
    Msg::Send(MsgID::OpenTaskWnd, 1);
    Run(0.5);
    // Stays -1 when the table has no such task, so the checks below stop the test before the value
    // is used as an index.
    int ads = -1, play = -1;
    for (size_t i = 0; i < Wnd()->_TaskData.size(); ++i) {
        if (Wnd()->_TaskData[i]->_Type() == static_cast<int32_t>(TaskType::Daily_Ads)) ads = static_cast<int>(i);
        if (Wnd()->_TaskData[i]->_Type() == static_cast<int32_t>(TaskType::Daily_PlayGame)) play = static_cast<int>(i);
    }
    ASSERT_GE(ads, 0);
    ASSERT_GE(play, 0);
    // A tap needs the row on screen, and the real table may place it below the visible part.
    Wnd()->_List->ScrollToView(ads, false, false);
    Run(0.1);
    TapObject(Item(ads)->GetChild("_GoToBtn"));
    ASSERT_EQ(probe->Count(MsgID::ShowVideo), 1u);
    // Answers as if the video had been watched to its reward.
    BusProbe::lastBoolCb()(true);
    ASSERT_EQ(probe->Count(MsgID::PlayLoopBeizer), 1u);
    BusProbe::lastFlight()();
    // One payment of 100 in all, checked after the landing has run too.
    EXPECT_EQ(probe->Of(MsgID::InCome), std::vector<std::string>{"100"});

    Wnd()->_List->ScrollToView(play, false, false);
    Run(0.1);
    TapObject(Item(play)->GetChild("_GoToBtn"));
    Run(0.5);
    EXPECT_FALSE(Wnd()->_Exist());
}

// The table's texts are keys the locale check cannot see in the code.
TEST_F(TaskWindow, EveryTitleAndDescriptionOfTheTableIsALocalisedKey) {
    std::ifstream in(fs::path(PP_ASSETS_DIR) / "cfg" / "locales" / "keys.txt");
    std::set<std::string> keys;
    // Whole lines are compared, so a key with a stray space counts as a different one.
    for (std::string line; std::getline(in, line);) keys.insert(line);
    const std::vector<Task>* rows = TaskManager::instance()._GetData();
    // With no rows the loop below would pass without having checked anything.
    ASSERT_TRUE(rows && !rows->empty());
    for (const Task& r : *rows) {
        EXPECT_TRUE(keys.count(r.Name)) << r.ID << " " << r.Name;
        EXPECT_TRUE(keys.count(r.Desc)) << r.ID << " " << r.Desc;
        EXPECT_GT(r.Reward, 0) << r.ID;
    }
}

// Lists the names the window code looks up and checks them against the packages, so a renamed
// child or transition fails here and not in front of a player.
TEST_F(TaskWindow, ThePackageHoldsEveryChildAndTransitionTheWindowLooksUp) {
    gui::PackageChecker::Expect({"Game", "TaskWnd", {"_BtmPanel.title", "_BtmPanel._CloseBtn", "_List", "_CoinBtn.icon"},
                                 {}, {"up_in", "down_out"}});
    gui::PackageChecker::Expect(
        {"Game", "TaskItem", {"title", "desc", "bar", "coinLab", "_ClaimBtn", "_GoToBtn", "icon"}, {}, {"Hidden"}});
    std::vector<std::string> mine;
    // The check covers all packages; findings that do not mention "Task" are not this test's
    // concern.
    for (const std::string& line : gui::PackageChecker::CheckAll())
        if (line.find("Task") != std::string::npos) mine.push_back(line);
    // Cleared so that later tests in this process do not inherit the two expectations.
    gui::PackageChecker::ClearExpectations();
    // The message is built only on failure, when there is a first line to print.
    EXPECT_TRUE(mine.empty()) << mine.front();
}

}  // namespace

// Plain addition of 50 to a value one below the limit would overflow. The report must stop at the
// limit instead, so a task played for very long stays done.
TEST_F(TaskList, ProgressAtTheTopOfTheRangeStaysThere) {
    Start(40);
    ASSERT_NE(T(21), nullptr);
    T(21)->_Progress = INT32_MAX - 1;
    Report(TaskType::LJ_Time, 50);
    EXPECT_EQ(P(21), INT32_MAX);
}
