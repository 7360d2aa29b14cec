/*
 * Drives the more-games manager and its window in a headless engine against a local fixture server
 * that records each request, then checks the requests, the icon files, the stored settings and the
 * messages sent. A test sets the settings, calls Start, and alternates engine frames with manager
 * ticks through RunUntil or Frames. Resetting the manager and starting again plays a relaunch:
 * settings and data folder survive it, so the new manager has just what the old one stored. Much
 * of the state is static, so SetUp and TearDown put it back around each test.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "engine/HeadlessHost.h"
#include "engine/ImageDecode.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/MessagerBase.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgGameRecords.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/TaskType.h"
#include "framework/game/GameCoreBase.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/save/Serialization.h"
#include "gui/PackageChecker.h"
#include "phone/bridge/JavaBridge.h"
#include "services/moregames/AutoMgr.h"
#include "services/moregames/DownloadJson.h"
#include "services/moregames/MoreGameMgr.h"
#include "services/moregames/MoreGameWnd2.h"
#include "services/moregames/testing/FixtureServer.h"
#include "services/platform/SDKUtils.h"

namespace fs = std::filesystem;
using nlohmann::json;
using testing_fixture::FixtureServer;
using ZqCommon::MoreGameMgr;

namespace {
// Stands in for the task manager and analytics.
struct Listener : MessagerBase {
    // One entry per CompleteTask message in the order received, written as task type, colon,
    // amount, so a download credit of one ends in ":1".
    std::vector<std::string> tasks;
    Listener() {
        Bind(MsgID::CompleteTask, [this](IMsg* m) -> IMsgRst* {
            auto* t = dynamic_cast<MsgTaskType*>(m);
            if (t) tasks.push_back(std::to_string(static_cast<int>(t->_Value)) + ":" + std::to_string(t->_Value2));
            return nullptr;
        });
    }
};

// Holds one engine host and one message center per test. Tests may replace the manager several
// times within the same host to play several launches.
class MoreGamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        phone::JavaBridge::Instance().Reset();
        PlayerPrefsMgr::Clear();
        // The process id in the folder name keeps test processes that run side by side out of each
        // other's files.
        dir = fs::temp_directory_path() / ("pp-moregames-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        engine::EngineConfig cfg;
        cfg.dataDir = (dir / "data").string();
        host = std::make_unique<engine::HeadlessHost>(cfg);
        center = std::make_unique<MessageCenter>();
        // SDKUtils and DownloadJson live as components on a scene object, so the host has to exist
        // before them and they do not outlast it.
        main = host->engine().scene().CreateObject("main");
        main->AddComponent<SDKUtils>();
        main->AddComponent<DownloadJson>();
        // 1000 is far above kMinFreeDiskMB, so disk space holds back no download unless a test
        // lowers this value.
        engine::PlayerPrefs::SetInt("phone.FreeDiskMB", 1000);
        DownloadJson::_TimeoutSeconds = 5;
        AutoMgr::_LogIn = 3;  // the gate is open
        AutoMgr::LoginTimeOk = nullptr;
        GameCoreBase::_InGame = false;
    }
    // The manager and the listener go first, while the engine and the message center they work
    // with still exist. The static values are then put back, because they would otherwise carry
    // over into the next test of the same process.
    void TearDown() override {
        mgr.reset();
        listener.reset();
        host.reset();
        center.reset();
        PlayerPrefsMgr::Clear();
        AutoMgr::_LogIn = 0;
        DownloadJson::_TimeoutSeconds = 15;
        GameCoreBase::_InGame = false;
        engine::Log::SetConsoleEnabled(true);
        fs::remove_all(dir);
    }
    // Downloads and install reports share one server here. A test that wants just one of them sets
    // that single key itself.
    void PointAt(const std::string& base) {
        engine::PlayerPrefs::SetString("moregames.Host", base);
        engine::PlayerPrefs::SetString("moregames.ReportHost", base);
    }
    // Plays one app launch. Reset mgr before calling this again: the assignment builds the new
    // manager before it destroys the old one, so two would exist at once. The listener is made
    // once and kept, so its task list goes on growing across relaunches within a test.
    void Start() {
        mgr = std::make_unique<MoreGameMgr>();
        mgr->InitMgr();
        if (!listener) listener = std::make_unique<Listener>();
    }
    // Frames (with the manager's tick) until cond holds or the time runs out.
    bool RunUntil(const std::function<bool()>& cond, double seconds = 10) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            if (cond()) return true;
            host->StepFrame();
            if (mgr) mgr->OnUpdate(16);
            // The server is a separate process answering in real time, so the loop yields briefly
            // instead of burning through frames while waiting.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Looks once more after the deadline, since the last frame may have just made the
        // condition true.
        return cond();
    }
    // Runs a fixed number of frames without pausing. Tests use it after the expected state is
    // reached, to show that nothing more happens.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            host->StepFrame();
            if (mgr) mgr->OnUpdate(16);
        }
    }
    std::vector<int> Ids(const std::vector<std::shared_ptr<MoreGame>>& list) {
        std::vector<int> v;
        for (auto& g : list) v.push_back(g->id);
        return v;
    }
    bool IconDone() { return mgr->down_index >= static_cast<int>(mgr->_MoreGames.size()) && !mgr->_DownImg; }
    // _Checked turns true with the first tick of a run, not at its end, and _DownImg is still
    // false while the count and list are being fetched. The pending count covers that stretch.
    bool Finished() { return mgr->_Checked && !mgr->_DownImg && host->engine().web().pending() == 0; }
    // Icons are stored in the engine's data folder under the name id plus "_s.png", for example
    // 101_s.png.
    std::string Data(const std::string& name) { return (fs::path(engine::DataFolder::Path()) / name).string(); }

    fs::path dir;
    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<MessageCenter> center;
    engine::GameObject* main = nullptr;
    std::unique_ptr<MoreGameMgr> mgr;
    std::unique_ptr<Listener> listener;
};
}  // namespace

// Plays three launches over the same data: a first download, a start without any address, and a
// start against a second server whose list has changed.
TEST_F(MoreGamesTest, TheListKeepsGoodEntriesSkipsHostileOnesAndStoresEachIconAsPng) {
    FixtureServer server(json::object(), dir);
    ASSERT_TRUE(server.ok()) << "python3 could not run the fixture server";
    PointAt(server.base());
    // Set before Start because an installed app is left out when the list is taken in. Without
    // this setting the same server yields six entries, as the bad-icon test shows.
    engine::PlayerPrefs::SetString("phone.InstalledApps", "com.parlour.blockbay");
    Start();
    ASSERT_TRUE(RunUntil([&] { return mgr->_Checked && mgr->_CanOpen && Finished(); }));

    // Broken ids, a path, a command and a non-object are dropped, and so is
    // an app already installed; the game's own entry is kept but not shown.
    EXPECT_EQ(Ids(mgr->_MoreGames), (std::vector<int>{101, 102, 103, 108, 109}));
    EXPECT_EQ(Ids(MoreGameMgr::_CanUsedGames), (std::vector<int>{101, 102, 103, 108}));
    // The entry that claimed a stored icon and visits got fresh local fields and a real download.
    auto sneaky = mgr->_MoreGames[3];
    // Visit counts belong to this device, so a value sent by the server must not survive;
    // otherwise an install could be credited without a visit.
    EXPECT_EQ(sneaky->_ClickNum, 0);
    // Two requests for the count and the list, then one for each of the five kept entries. 109
    // gets its icon too, although it is never offered.
    EXPECT_EQ(server.Records("get").size(), 2u + 5u);
    for (int id : {101, 102, 103, 108, 109}) {
        auto bytes = engine::ReadFile(Data(std::to_string(id) + "_s.png"));
        ASSERT_TRUE(bytes) << id;
        auto pic = engine::ImageDecode::Decode(*bytes, {});
        ASSERT_TRUE(pic) << id;
        EXPECT_EQ(pic->w, 128);
    }

    // The next run knows the list without asking anyone.
    PointAt("");
    // Destroying the manager clears the static _CanOpen, so the true seen after the next Start can
    // come from the stored list alone.
    mgr.reset();
    EXPECT_FALSE(MoreGameMgr::_CanOpen);
    Start();
    EXPECT_TRUE(MoreGameMgr::_CanOpen);
    EXPECT_EQ(Ids(MoreGameMgr::_CanUsedGames), (std::vector<int>{101, 102, 103, 108}));
    IMsgRst* can = Msg::Send(MsgID::MoreGameCanOpen);
    ASSERT_TRUE(can);
    EXPECT_TRUE(can->_B());

    // A new version of one entry: only its icon is fetched again.
    mgr.reset();
    // 101 arrives with a higher version and 102 with an unchanged one. The remaining stored
    // entries are missing from this list.
    json list = json::array({{{"id", 101}, {"pkg_name", "com.parlour.dicetower"}, {"game_group", 1}, {"version", 2}},
                             {{"id", 102}, {"pkg_name", "com.parlour.colorpour"}, {"game_group", 2}, {"version", 1}}});
    FixtureServer next({{"list", list}}, dir / "next");
    ASSERT_TRUE(next.ok());
    PointAt(next.base());
    Start();
    // Waits for three requests (count, list, one icon); the ten frames after it give a wrong
    // fourth request the chance to appear before the exact count is checked.
    ASSERT_TRUE(RunUntil([&] { return mgr->_Checked && Finished() && next.Records("get").size() >= 3; }));
    Frames(10);
    auto gets = next.Records("get");
    ASSERT_EQ(gets.size(), 3u);
    EXPECT_EQ(gets[2]["query"]["path"], "/main/icon_ms/101_s.png");
    EXPECT_EQ(mgr->_MoreGames[0]->version, 2);
    // 103 and 108 are still offered: a shorter remote list updates the entries it names and does
    // not remove the others.
    EXPECT_EQ(Ids(MoreGameMgr::_CanUsedGames), (std::vector<int>{101, 102, 103, 108}));
}

// Entry 101 gets a good icon and 102 a bad one of each kind. The phase must stop at 102 without
// retrying it or moving on to 103, and 101 must stay usable.
TEST_F(MoreGamesTest, ABadIconEndsTheIconPhaseAndKeepsWhatWasStored) {
    for (const char* kind : {"oversized", "not_image", "too_many_bytes", "missing"}) {
        SCOPED_TRACE(kind);
        mgr.reset();
        // The stored list and both files are removed so each kind begins like a first launch.
        // Otherwise 101 would count as fetched already and the request total would differ.
        engine::PlayerPrefs::DeleteKey(MoreGameMgr::_MoreGameKey);
        fs::remove(Data("101_s.png"));
        fs::remove(Data("102_s.png"));
        FixtureServer server({{"icons", {{"102", kind}}}}, dir);
        ASSERT_TRUE(server.ok());
        PointAt(server.base());
        Start();
        // The four requests are the count, the list, the icon of 101 and the failing icon of 102.
        // An index of 1 alone would also match the moment before 102 is asked for.
        ASSERT_TRUE(RunUntil([&] { return mgr->down_index == 1 && !mgr->_DownImg && host->engine().web().pending() == 0 &&
                                          server.Records("get").size() >= 4; }));
        Frames(10);
        EXPECT_EQ(mgr->down_index, 1);
        EXPECT_FALSE(mgr->_DownImg);
        EXPECT_TRUE(fs::exists(Data("101_s.png")));
        EXPECT_FALSE(fs::exists(Data("102_s.png")));
        EXPECT_EQ(Ids(MoreGameMgr::_CanUsedGames), (std::vector<int>{101}));
        // The stored list remembers the first icon and the rest of the list.
        mgr.reset();
        PointAt("");
        Start();
        // All six entries are stored although just one icon arrived, so a later launch still knows
        // the apps whose icons are outstanding.
        EXPECT_EQ(mgr->_MoreGames.size(), 6u);
        EXPECT_EQ(Ids(MoreGameMgr::_CanUsedGames), (std::vector<int>{101}));
    }
}

// The count is asked for first and decides whether the list is worth fetching. With no positive
// number in the answer, the run ends after that single request.
TEST_F(MoreGamesTest, ACountOfZeroOrNoNumberAsksForNoList) {
    for (const char* count : {"0", "four", ""}) {
        SCOPED_TRACE(count);
        mgr.reset();
        FixtureServer server({{"count", count}}, dir);
        ASSERT_TRUE(server.ok());
        PointAt(server.base());
        Start();
        ASSERT_TRUE(RunUntil([&] { return server.Records("get").size() >= 1 && host->engine().web().pending() == 0; }));
        // A list request would be started by a later tick or callback, so these frames give it
        // time to show up before the requests are counted.
        Frames(20);
        ASSERT_EQ(server.Records("get").size(), 1u);
        EXPECT_EQ(server.Records("get")[0]["query"]["path"], "/main/cfg/GetGameCount.json");
        EXPECT_FALSE(MoreGameMgr::_CanOpen);
    }
}

TEST_F(MoreGamesTest, NothingIsAskedWithoutAddressWhileTheGateIsClosedOrTheDiskIsFull) {
    FixtureServer server(json::object(), dir);
    ASSERT_TRUE(server.ok());
    struct Case { const char* what; std::string base; int32_t logIn; int32_t diskMB; };
    // Each case closes exactly one condition and leaves the other two open: no address, a _LogIn
    // of 2 where 3 is enough, and 50 MiB free, which is the limit itself and still counts as full.
    for (const Case& c : {Case{"no address", "", 3, 1000}, Case{"new player", server.base(), 2, 1000},
                          Case{"disk full", server.base(), 3, 50}}) {
        SCOPED_TRACE(c.what);
        mgr.reset();
        PointAt(c.base);
        AutoMgr::_LogIn = c.logIn;
        engine::PlayerPrefs::SetInt("phone.FreeDiskMB", c.diskMB);
        Start();
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            // Looked at after every single frame, so a request that starts and fails quickly is
            // caught as well, even if it never reaches the server.
            ASSERT_EQ(host->engine().web().pending(), 0u);
        }
        EXPECT_TRUE(server.Records("get").empty());
    }
    // The first-launch time rule opens the gate for a new player.
    mgr.reset();
    AutoMgr::_LogIn = 0;
    AutoMgr::LoginTimeOk = [] { return true; };
    // 51 is the first value above the limit of 50, so together with the last case above it pins
    // down the comparison.
    engine::PlayerPrefs::SetInt("phone.FreeDiskMB", 51);
    Start();
    EXPECT_TRUE(RunUntil([&] { return server.Records("get").size() >= 1; }));
    AutoMgr::LoginTimeOk = nullptr;
}

// One address refuses the connection at once, the other answers too late. Both must leave the
// manager idle with nothing to show, instead of waiting for an answer.
TEST_F(MoreGamesTest, ARefusedConnectionOrATimeOutEndsTheRunWithTheStoredList) {
    FixtureServer slow({{"delay", {{"/main/cfg/GetGameCount.json", 3}}}}, dir);
    ASSERT_TRUE(slow.ok());
    // Well below the server's delay of 3 seconds, so the second address ends by the time-out.
    DownloadJson::_TimeoutSeconds = 0.5;
    for (std::string base : {"http://127.0.0.1:" + std::to_string(testing_fixture::ClosedPort()), slow.base()}) {
        SCOPED_TRACE(base);
        mgr.reset();
        PointAt(base);
        Start();
        auto t0 = std::chrono::steady_clock::now();
        ASSERT_TRUE(RunUntil([&] { return mgr->_Checked && host->engine().web().pending() == 0; }, 4));
        // The slow server would answer after 3 seconds. Ending sooner proves the request was given
        // up and not simply answered.
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(3));
        EXPECT_FALSE(mgr->_DownImg);
        EXPECT_FALSE(MoreGameMgr::_CanOpen);
    }
}

TEST_F(MoreGamesTest, IconsWaitWhileAGameIsPlayed) {
    FixtureServer server(json::object(), dir);
    ASSERT_TRUE(server.ok());
    PointAt(server.base());
    Start();
    // One tick is enough to start the count request. The game begins after it, so the list still
    // arrives during play and just the icons are held back.
    Frames(1);
    ASSERT_TRUE(mgr->_Checked);
    GameCoreBase::_InGame = true;
    ASSERT_TRUE(RunUntil([&] { return mgr->_DownImg; }));
    Frames(30);
    // _DownImg is already true, meaning the icon phase is open, yet the index stays at 0 and the
    // server has seen nothing but the count and the list.
    EXPECT_EQ(mgr->down_index, 0);
    EXPECT_EQ(server.Records("get").size(), 2u);
    GameCoreBase::_InGame = false;
    // Five usable apps here against four in the first test, because no app is marked as installed.
    EXPECT_TRUE(RunUntil([&] { return MoreGameMgr::_CanUsedGames.size() == 5 && Finished(); }));
}

// Calls SetGroup without opening the window, so no user interface is needed. The manager from
// Start is there to add up the UpdateMatrixGame messages, and with no report address set its total
// stays in the settings.
TEST_F(MoreGamesTest, TheWindowShowsOneAppPerGroupAndCreditsVisitedInstalls) {
    Start();
    auto make = [](int id, int group, const char* pkg, int clicks) {
        auto g = std::make_shared<MoreGame>();
        g->id = id;
        g->game_group = group;
        g->pkg_name = pkg;
        g->img = 1;
        g->_ClickNum = clicks;
        return g;
    };
    engine::PlayerPrefs::SetString("phone.InstalledApps", "com.d.installed");
    std::map<int, int> shown;
    // The choice within a group is random, so it is judged over many rounds. Of 200, about 50, 50
    // and 100 fall to apps 1, 2 and 3; the limits of 20, 20 and 60 lie far enough below to make a
    // chance failure very unlikely.
    for (int trial = 0; trial < 200; ++trial) {
        // Fresh entries each round, since SetGroup changes the visit count of the entries it is
        // given. App 4 has visits in the first round alone and must earn one credit, not two, for
        // its two visits.
        MoreGameMgr::_CanUsedGames = {make(1, 7, "com.a.a", 0), make(2, 7, "com.b.b", 0), make(3, 7, "com.c.c", 0),
                                      make(4, 8, "com.d.installed", trial == 0 ? 2 : 0), make(5, 9, "com.e.e", 0)};
        ZqCommon::MoreGameWnd2 wnd;
        wnd.SetGroup();
        // Two rows for three groups: group 8 holds nothing but the installed app, so it has no app
        // to show.
        ASSERT_EQ(ZqCommon::MoreGameWnd2::_GameInfo.size(), 2u);
        EXPECT_EQ(ZqCommon::MoreGameWnd2::_GameInfo[1]->id, 5);
        ++shown[ZqCommon::MoreGameWnd2::_GameInfo[0]->id];
        EXPECT_EQ(ZqCommon::MoreGameWnd2::_AppInstalledNum, 1);
    }
    // The last of a group wins half the time, each earlier one a quarter.
    EXPECT_GT(shown[1], 20);
    EXPECT_GT(shown[2], 20);
    EXPECT_GT(shown[3], 60);
    std::string download = std::to_string(static_cast<int>(TaskType::Download));
    EXPECT_EQ(listener->tasks, (std::vector<std::string>{download + ":1"})) << "credited once, then its visits are cleared";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MoreGameMgr::kMatrixKey, -1), 1);
    // The list is static and would hand these made-up entries to the next test.
    MoreGameMgr::_CanUsedGames.clear();
}

// Starts from settings as an earlier launch would leave them and checks that credits wait for the
// first tick, that old and new installs go out in one report, and that neither is repeated.
TEST_F(MoreGamesTest, StartUpCreditsReachALaterBoundTaskManagerAndAreReportedOnce) {
    FixtureServer server(json::object(), dir);
    ASSERT_TRUE(server.ok());
    // Two visited apps, one of them installed meanwhile; a sign without separators.
    MoreGame a, b;
    a.id = 1; a.pkg_name = "com.a.one"; a.img = 1; a._ClickNum = 2;
    b.id = 2; b.pkg_name = "com.b.two"; b.img = 1; b._ClickNum = 1;
    engine::PlayerPrefs::SetString(MoreGameMgr::_MoreGameKey, json(Serialization<MoreGame>(std::vector<MoreGame>{a, b})).dump());
    engine::PlayerPrefs::SetString("phone.InstalledApps", "com.a.one,com.b.two");
    engine::PlayerPrefs::SetInt(MoreGameMgr::kMatrixKey, 3);  // unacknowledged from an earlier run
    // The answer lacks the separators the manager splits at. The key must then stay empty, and the
    // report must still be sent.
    phone::JavaBridge::Instance().Define(phone::JavaBridge::kAdsUtils, "GetUmengInfo",
                                         [](const std::vector<phone::JavaArg>&) -> phone::JavaValue {
                                             return std::string("no separators");
                                         });
    engine::PlayerPrefs::SetString("moregames.ReportHost", server.base());
    // The download gate is closed, yet the report goes out: crediting and reporting do not depend
    // on it.
    AutoMgr::_LogIn = 0;
    mgr = std::make_unique<MoreGameMgr>();
    // Nobody listens for CompleteTask yet, so a credit sent from InitMgr would be lost. The two
    // tasks recorded below prove that it was held back until a tick.
    mgr->InitMgr();
    EXPECT_EQ(mgr->_AppKey, "");
    // The task manager is made (and binds) after the more-games manager.
    listener = std::make_unique<Listener>();
    // The server records a report before its answer is back, and the stored total is settled by
    // the answer, so both conditions are needed.
    ASSERT_TRUE(RunUntil([&] { return server.Records("install").size() == 1 && !mgr->_Reporting; }));
    std::string download = std::to_string(static_cast<int>(TaskType::Download));
    // One credit per installed app, although the first was visited twice.
    EXPECT_EQ(listener->tasks, (std::vector<std::string>{download + ":1", download + ":1"}));
    // The 3 left from the earlier run plus the 2 found now give 5.
    EXPECT_EQ(server.Records("install")[0]["query"]["log"], "5|");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MoreGameMgr::kMatrixKey, -1), 0);
    for (auto& g : mgr->_MoreGames) EXPECT_EQ(g->_ClickNum, 0);
    Frames(20);
    EXPECT_EQ(listener->tasks.size(), 2u);
    EXPECT_EQ(server.Records("install").size(), 1u);
}

// Two triggers arrive while one report is under way. When the server accepts, the second amount
// follows on its own; when it does not, the whole total waits for the next trigger.
TEST_F(MoreGamesTest, OverlappingInstallReportsAreSentOneAtATimeAndNeverTwice) {
    for (std::string answer : {"Ok", "busy"}) {
        SCOPED_TRACE(answer);
        mgr.reset();
        engine::PlayerPrefs::SetInt(MoreGameMgr::kMatrixKey, 0);
        // The delay of 0.4 seconds keeps the first report unanswered while the second message is
        // sent.
        FixtureServer server({{"delay", {{"/index.php/api/matrix_game/index", 0.4}}}, {"matrix_answer", answer}}, dir);
        ASSERT_TRUE(server.ok());
        engine::PlayerPrefs::SetString("moregames.ReportHost", server.base());
        AutoMgr::_LogIn = 0;
        Start();
        // Uses up the check that is due on the first tick, so it cannot mix with the messages
        // below.
        Frames(1);  // the start-up check: nothing to report
        Msg::Send(MsgID::UpdateMatrixGame, 2);
        Msg::Send(MsgID::UpdateMatrixGame, 3);  // while the first is on its way
        // Both amounts are stored at once, 2 + 3 = 5, before any answer, so an app closed at this
        // point loses nothing.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(MoreGameMgr::kMatrixKey, -1), 5);
        // The first answer takes off the 2 it confirmed, not the whole 5. That leaves 3 for the
        // follow-up report and then 0.
        if (answer == "Ok") {
            ASSERT_TRUE(RunUntil([&] { return server.Records("install").size() == 2 && !mgr->_Reporting; }));
            EXPECT_EQ(server.Records("install")[0]["query"]["log"], "2|");
            EXPECT_EQ(server.Records("install")[1]["query"]["log"], "3|");
            EXPECT_EQ(engine::PlayerPrefs::GetInt(MoreGameMgr::kMatrixKey, -1), 0);
        } else {
            // An answer other than Ok takes nothing off and also drops the follow-up, so a busy
            // server is not asked again in a loop.
            ASSERT_TRUE(RunUntil([&] { return server.Records("install").size() == 1 && !mgr->_Reporting; }));
            Frames(30);
            EXPECT_EQ(server.Records("install").size(), 1u);
            EXPECT_EQ(engine::PlayerPrefs::GetInt(MoreGameMgr::kMatrixKey, -1), 5);
            // The next trigger carries everything unacknowledged.
            Msg::Send(MsgID::UpdateMatrixGame, 0);
            // An amount of 0 adds nothing but still triggers a report, which carries the 5 kept
            // from before.
            ASSERT_TRUE(RunUntil([&] { return server.Records("install").size() == 2 && !mgr->_Reporting; }));
            EXPECT_EQ(server.Records("install")[1]["query"]["log"], "5|");
        }
    }
}

// Needs no engine host and no fixture, just the asset folder given at build time. The names must
// be kept in step with those MoreGameWnd2 looks up, because OnOpen skips a missing child without
// any error.
TEST(MoreGamesPackage, ThePackageHoldsEveryChildAndTransitionTheWindowLooksUp) {
    engine::Resources::SetRoot(PP_ASSETS_DIR);
    gui::PackageChecker::Expect({"UtilsPkg", "MoreGameWnd2",
                                 {"_BtmPanel.title", "_BtmPanel._CloseBtn", "_BtmPanel._Blank", "_List2", "_StartBtn",
                                  "_MoreBtn", "_DescLab"},
                                 {}, {"up_in", "down_out"}});
    gui::PackageChecker::Expect({"UtilsPkg", "MoreGameItem", {"icon"}, {}, {}});
    std::vector<std::string> mine;
    // The result covers every registered expectation, so the lines are narrowed to the package
    // this window uses.
    for (const std::string& line : gui::PackageChecker::CheckAll())
        if (line.find("UtilsPkg") != std::string::npos) mine.push_back(line);
    // Expectations are shared within the process and would be checked again by later tests.
    gui::PackageChecker::ClearExpectations();
    EXPECT_TRUE(mine.empty()) << (mine.empty() ? "" : mine.front());
}
