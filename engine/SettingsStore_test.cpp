#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace fs = std::filesystem;
using engine::SettingsStore;

namespace {
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        dir = fs::temp_directory_path() / ("pp-store-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "settings.db").string();
    }
    void TearDown() override {
        engine::Log::SetConsoleEnabled(true);
        fs::remove_all(dir);
    }
    fs::path dir;
    std::string file;
};
}  // namespace

TEST_F(SettingsStoreTest, ValuesSurviveAReopen) {
    {
        SettingsStore s;
        ASSERT_TRUE(s.Open(file));
        s.SetInt("ZqCoin", 250);
        s.SetFloat("volume", 0.25f);
        s.SetString("lge", "fr");
        s.SetString("gone", "x");
        s.Commit();
        s.DeleteKey("gone");
        s.SetInt("late", 7);  // committed by Close
    }
    SettingsStore s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_EQ(s.GetInt("ZqCoin", 100), 250);
    EXPECT_FLOAT_EQ(s.GetFloat("volume"), 0.25f);
    EXPECT_EQ(s.GetString("lge"), "fr");
    EXPECT_EQ(s.GetInt("late"), 7);
    EXPECT_FALSE(s.HasKey("gone"));
    // A value of another type reads as the default.
    EXPECT_EQ(s.GetInt("lge", -1), -1);
    EXPECT_EQ(s.GetString("missing", "def"), "def");
}

TEST_F(SettingsStoreTest, KilledWriterLeavesEveryKeyOldOrNew) {
    constexpr int kKeys = 50;
    {
        SettingsStore s;
        ASSERT_TRUE(s.Open(file));
        for (int k = 0; k < kKeys; ++k) s.SetInt("k" + std::to_string(k), 0);
        s.Commit();
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SettingsStore s;
        s.Open(file);
        for (int round = 1;; ++round) {
            for (int k = 0; k < kKeys; ++k) s.SetInt("k" + std::to_string(k), round);
            s.SetString("text", std::string(static_cast<size_t>(round % 500), 'x'));
            s.Commit();
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    SettingsStore s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_TRUE(s.quarantined().empty());
    // One frame's writes are one transaction: every key shows the same round.
    int round = s.GetInt("k0", -1);
    EXPECT_GE(round, 0);
    for (int k = 1; k < kKeys; ++k) EXPECT_EQ(s.GetInt("k" + std::to_string(k), -1), round) << k;
    if (round > 0) {
        EXPECT_EQ(s.GetString("text").size(), static_cast<size_t>(round % 500));
    }
}

TEST_F(SettingsStoreTest, CorruptFileIsKeptAsideAndDefaultsApply) {
    {
        std::ofstream out(file, std::ios::binary);
        out << "SQLite format 3" << std::string(4096, '\x5a');
    }
    std::vector<std::string> errors;
    int id = engine::Log::AddCallback([&](const std::string& m, const std::string&, engine::LogLevel l) {
        if (l >= engine::LogLevel::Error) errors.push_back(m);
    });
    SettingsStore s;
    EXPECT_TRUE(s.Open(file));
    engine::Log::RemoveCallback(id);
    ASSERT_FALSE(s.quarantined().empty());
    EXPECT_TRUE(fs::exists(s.quarantined()));
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(s.GetInt("ZqCoin", 100), 100);
    s.SetInt("ZqCoin", 5);
    s.Commit();
    SettingsStore again;
    ASSERT_TRUE(again.Open(file));
    EXPECT_EQ(again.GetInt("ZqCoin", 100), 5);
}

TEST_F(SettingsStoreTest, DeleteAllClearsTheFile) {
    SettingsStore s;
    ASSERT_TRUE(s.Open(file));
    s.SetInt("a", 1);
    s.Commit();
    s.DeleteAll();
    s.SetInt("b", 2);
    s.Commit();
    s.Close();
    ASSERT_TRUE(s.Open(file));
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("b"), 2);
}
