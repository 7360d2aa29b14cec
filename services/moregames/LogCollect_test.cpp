/*
 * Checks LogCollect's version parsing and comparison, its scan of the store page, and its rules
 * for what is uploaded and when. The first two tests call static functions directly. The others
 * run a headless engine: Boot creates the host and its components, the test logs through
 * engine::Log, then steps frames and compares what the fixture server recorded. LogCollect keeps
 * its per-run state in statics, so Boot resets them, while the settings in the data folder carry
 * over from one Boot to the next within a test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "phone/bridge/JavaBridge.h"
#include "services/moregames/DownloadJson.h"
#include "services/moregames/LogCollect.h"
#include "services/moregames/testing/FixtureServer.h"
#include "services/platform/SDKUtils.h"

namespace fs = std::filesystem;
using nlohmann::json;
using testing_fixture::FixtureServer;

// Parts are compared as numbers, so 1.10 is newer than 1.9 although it sorts lower as text.
// Missing parts count as 0, and blanks around the text are ignored.
TEST(LogCollectVersions, CompareNumberByNumberAndUnreadableTextIsUnknown) {
    struct Case { const char* a; const char* b; int order; };
    for (const Case& c : {Case{"1.10", "1.9", 1}, Case{"1.9", "1.10", -1}, Case{"1.2", "1.2.0", 0},
                          Case{"2.0.1", "2.0", 1}, Case{" 3.1 ", "3.1", 0}, Case{"10", "9.99", 1}}) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        auto a = LogCollect::ParseVersion(c.a), b = LogCollect::ParseVersion(c.b);
        ASSERT_TRUE(a && b);
        int got = LogCollect::CompareVersions(*a, *b);
        // Reduces the result to -1, 0 or 1, because CompareVersions promises a sign and not a
        // size: 7 becomes 1 and -3 becomes -1.
        EXPECT_EQ((got > 0) - (got < 0), c.order);
    }
    // Empty parts, letters, signs and commas make the whole text unreadable. The last entry has a
    // ten-digit part, which would fit an int64_t but must be refused as well.
    for (const char* bad : {"", "1..2", "1.2.", ".1", "v1.2", "1,2", "1.-2", "1.2a", "1.+2", "1234567890.1"})
        EXPECT_FALSE(LogCollect::ParseVersion(bad)) << bad;
}

// A match needs the ads note and a two-part version within the text of the same call, in the exact
// form [[["1.3"]], with its closing comma. Three parts, no dot or no comma give nothing, and so
// must a run of 100000 digits.
TEST(LogCollectVersions, TheStorePageScanFindsTheVersionOfTheCallThatMentionsAds) {
    struct Case { std::string page; std::optional<std::string> found; };
    std::string ads = "包含廣告";
    std::vector<Case> cases = {
        {"AF_initDataCallback({" + ads + " [[[\"1.3\"]],})", "1.3"},
        // The first call has the version but no ads note; the second one counts.
        {"AF_initDataCallback([[[\"9.9\"]],) AF_initDataCallback(" + ads + " x [[[\"2.10\"]],)", "2.10"},
        // A line break before the closing bracket ends that call's text.
        {"AF_initDataCallback(" + ads + "\n[[[\"1.3\"]],)", std::nullopt},
        {"AF_initDataCallback(" + ads + " [[[\"1.3.4\"]],)", std::nullopt},
        {"AF_initDataCallback(" + ads + " [[[\"13\"]],)", std::nullopt},
        {"AF_initDataCallback(" + ads + " [[[\"1.3\"]] )", std::nullopt},
        {"no calls at all", std::nullopt},
        {"AF_initDataCallback(" + ads + " [[[\"" + std::string(100000, '1') + "\"]],)", std::nullopt},
    };
    // The page is cut to 80 characters in the failure message, since one case is over 100000 long.
    for (auto& c : cases) EXPECT_EQ(LogCollect::FindStoreVersion(c.page), c.found) << c.page.substr(0, 80);
}

namespace {
class LogUploadTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes running side by side apart;
    // remove_all clears what an earlier process with the same id may have left.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        phone::JavaBridge::Instance().Reset();
        dir = fs::temp_directory_path() / ("pp-logcollect-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        Boot();
    }
    void TearDown() override {
        // The host goes first, so the components are gone before their static state is reset and
        // before the data folder is deleted.
        host.reset();
        LogCollect::ResetForTests();
        engine::Log::SetConsoleEnabled(true);
        fs::remove_all(dir);
    }
    // Plays the start of a new run on the same data folder. The callback runs once the new host
    // exists, so it can write settings, but before the components are added, so their first frame
    // already sees those settings.
    void Boot(const std::function<void()>& before = nullptr) {
        host.reset();
        LogCollect::ResetForTests();
        engine::EngineConfig cfg;
        cfg.dataDir = (dir / "data").string();
        host = std::make_unique<engine::HeadlessHost>(cfg);
        if (before) before();
        auto* main = host->engine().scene().CreateObject("main");
        main->AddComponent<SDKUtils>();
        main->AddComponent<DownloadJson>();
        main->AddComponent<LogCollect>();
        host->StepFrame();  // its first run
    }
    // Steps frames for a fixed time. Used to show that nothing more arrives, where there is no
    // condition to wait for.
    void Settle(double seconds = 0.5) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            host->StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    }
    // Steps frames until the condition holds or time runs out. The condition is evaluated again
    // for the result, so it must be repeatable without side effects.
    bool WaitFor(const std::function<bool()>& cond, double seconds = 8) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until && !cond()) {
            host->StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return cond();
    }
    fs::path dir;
    std::unique_ptr<engine::HeadlessHost> host;
};
}  // namespace

// Of the four error-level lines two may go up: the repeat is dropped, and so is the EGL_BAD_ALLOC
// line. The message holds &, #, % and + and ends in a fake apkName parameter, which would split
// the query if it were not escaped.
TEST_F(LogUploadTest, AnErrorGoesUpOnceAsOneQueryValueWithoutTheDeviceName) {
    FixtureServer server(json::object(), dir);
    ASSERT_TRUE(server.ok());
    engine::PlayerPrefs::SetString("logs.Host", server.base());
    std::string message = "bad row &#%+= 50% \"q\" 表数据错误 &apkName=evil";
    engine::Log::Error(message);
    engine::Log::Warning("a warning between");
    engine::Log::Error(message);  // the same message again
    engine::Log::Exception("NullReference at Dice");
    engine::Log::Error("EGL_BAD_ALLOC in the driver");
    engine::Log::Info("just information");
    ASSERT_TRUE(WaitFor([&] { return server.Records("log").size() >= 2; }));
    // WaitFor returns at the second record; this gives an unwanted third one time to show up
    // before the exact count.
    Settle();
    auto logs = server.Records("log");
    ASSERT_EQ(logs.size(), 2u);
    // Both go out at once, so they may arrive in either order.
    if (logs[0]["query"]["log"].get<std::string>().rfind("device: ", 0) == 0) std::swap(logs[0], logs[1]);
    std::string first = logs[0]["query"]["log"];
    EXPECT_NE(first.find("\n Error:" + message + "\nstack trace: "), std::string::npos) << first;
    EXPECT_EQ(first.find("deviceName"), std::string::npos);
    EXPECT_NE(first.find("deviceModel: "), std::string::npos);
    EXPECT_EQ(logs[0]["query"]["apkName"], std::string("Quillamo02/") + LogCollect::kAppVersion);
    std::string second = logs[1]["query"]["log"];
    EXPECT_EQ(second.rfind("device: deviceModel: ", 0), 0u) << second;
    EXPECT_NE(second.find("\nException: NullReference at Dice\n"), std::string::npos);
}

TEST_F(LogUploadTest, AFloodOfErrorsSendsAFewAMinuteAndAFailingUploadStartsNoOther) {
    // Nothing listens there: every upload fails.
    std::string dead = "http://127.0.0.1:" + std::to_string(testing_fixture::ClosedPort());
    engine::PlayerPrefs::SetString("logs.Host", dead);
    std::vector<std::string> levels;
    // An upload failure logged as an error would itself be due for upload and could feed a loop.
    // The callback holds a reference to the local vector, so it has to be removed before the test
    // ends.
    int id = engine::Log::AddCallback([&](const std::string&, const std::string&, engine::LogLevel l) {
        if (l >= engine::LogLevel::Error) levels.push_back("error");
    });
    for (int i = 0; i < 40; ++i) engine::Log::Error("flood " + std::to_string(i));
    // Uploads start inside the Log::Error call, so 5 of the 40 are pending before a single frame
    // has run.
    EXPECT_EQ(host->engine().web().pending(), static_cast<size_t>(LogCollect::kMaxPerMinute));
    // Drops the flood's own entries; whatever is logged from here on comes from the failing
    // uploads.
    levels.clear();
    Settle(1.0);
    EXPECT_EQ(host->engine().web().pending(), 0u);
    EXPECT_TRUE(levels.empty()) << "the failed uploads logged an error";
    engine::Log::RemoveCallback(id);

    FixtureServer server(json::object(), dir);
    ASSERT_TRUE(server.ok());
    engine::PlayerPrefs::SetString("logs.Host", server.base());
    // The failed attempts used up the five places of this minute, so a working address does not
    // help yet.
    engine::Log::Error("still within the minute");
    Settle(0.3);
    EXPECT_TRUE(server.Records("log").empty());
    // 61 seconds put all five earlier sends outside the one-minute window.
    host->AdvanceRealTime(61);
    for (int i = 0; i < 10; ++i) engine::Log::Error("next minute " + std::to_string(i));
    ASSERT_TRUE(WaitFor([&] { return server.Records("log").size() >= 5; }));
    Settle(0.3);
    EXPECT_EQ(server.Records("log").size(), static_cast<size_t>(LogCollect::kMaxPerMinute));
}

TEST_F(LogUploadTest, ANewerStoreVersionStopsUploadsInThisRunAndTheNext) {
    FixtureServer server({{"store_version", "1.10"}}, dir);
    ASSERT_TRUE(server.ok());
    Boot([&] {
        engine::PlayerPrefs::SetString("app.Version", "1.9");
        engine::PlayerPrefs::SetString("store.Host", server.base());
        engine::PlayerPrefs::SetString("logs.Host", server.base());
    });
    ASSERT_TRUE(WaitFor([&] { return LogCollect::StoreIsNewer(); }));
    ASSERT_EQ(server.Records("store").size(), 1u);
    EXPECT_EQ(server.Records("store")[0]["query"]["hl"], "zh_HK");
    engine::Log::Error("after the page");
    Settle(0.3);
    EXPECT_TRUE(server.Records("log").empty());

    // Next run, before the page answers (the store address is gone): still off.
    Boot([&] { engine::PlayerPrefs::SetString("store.Host", ""); });
    // app.Version is still 1.9 in the settings, and the 1.10 found by the previous run was stored
    // too, so the answer is known without a request.
    EXPECT_TRUE(LogCollect::StoreIsNewer());
    engine::Log::Error("next run");
    Settle(0.3);
    EXPECT_TRUE(server.Records("log").empty());

    // An update that is not older than the store's version turns them back on.
    Boot([&] { engine::PlayerPrefs::SetString("app.Version", "1.10"); });
    engine::Log::Error("after the update");
    EXPECT_TRUE(WaitFor([&] { return server.Records("log").size() == 1; }));

    // A version text that cannot be read is unknown, not 0: uploads stay on.
    Boot([&] { engine::PlayerPrefs::SetString("app.Version", "1.2-beta"); });
    EXPECT_FALSE(LogCollect::_CurrentVersion);
    EXPECT_FALSE(LogCollect::StoreIsNewer());
    engine::Log::Error("from a beta build");
    EXPECT_TRUE(WaitFor([&] { return server.Records("log").size() == 2; }));
}

// Since a request would start within the log call itself, the pending count can be checked without
// stepping a frame.
TEST_F(LogUploadTest, WithoutAnAddressNothingIsRequested) {
    for (int i = 0; i < 5; ++i) engine::Log::Error("error " + std::to_string(i));
    engine::Log::Exception("exception");
    EXPECT_EQ(host->engine().web().pending(), 0u);
}
