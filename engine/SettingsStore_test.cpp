/*
 * Checks that the settings store keeps its data across a reopen, a kill, a lock, a full disk and
 * damage, using real SQLite files in a directory made for each test. Tests on the derived fixture
 * usually seed a known file, run on a clock that moves only when the test advances it, and then
 * break something from outside: through a second SQLite connection, a forked child or direct edits
 * to the file's bytes. Results are mostly read back through a newly opened store, so that values
 * living only in memory do not count.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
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
    // The store above is closed by now: an SQLite connection must not be carried across a fork, so
    // the child opens its own.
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
    // SIGKILL cannot be caught, so the child gets no destructor and no final commit. Waiting for
    // it makes sure its file locks are gone before the reopen.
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
    // Round 0 means the child died before its first commit, and then no text was stored. In round
    // 733 the text has 233 characters.
    if (round > 0) {
        EXPECT_EQ(s.GetString("text").size(), static_cast<size_t>(round % 500));
    }
}

TEST_F(SettingsStoreTest, CorruptFileIsKeptAsideAndDefaultsApply) {
    {
        std::ofstream out(file, std::ios::binary);
        // The stream writes the 15 visible characters without the zero byte that ends SQLite's
        // 16-byte signature, so the file is no database at all and holds no row to carry over.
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

namespace {
// Collects the error lines logged while it lives.
struct ErrorLines {
    std::vector<std::string> lines;
    int id;
    ErrorLines() {
        id = engine::Log::AddCallback([this](const std::string& m, const std::string&, engine::LogLevel l) {
            if (l >= engine::LogLevel::Error) lines.push_back(m);
        });
    }
    ~ErrorLines() { engine::Log::RemoveCallback(id); }
    bool Any(const std::string& part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

int64_t gFakeNow = 0;
int64_t fakeNow() { return gFakeNow; }

// Another process's connection that holds the store locked.
struct Holder {
    sqlite3* db = nullptr;
    // BEGIN IMMEDIATE takes the write lock at once, which in write-ahead mode still lets others
    // read. Exclusive locking mode, set before that lock is taken, shuts readers out too.
    explicit Holder(const std::string& file, bool blockReaders) {
        sqlite3_open(file.c_str(), &db);
        if (blockReaders) sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "INSERT OR REPLACE INTO prefs (key, type, ival) VALUES ('held', 0, 1)", nullptr, nullptr,
                     nullptr);
    }
    void Release() {
        if (!db) return;
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        db = nullptr;
    }
    ~Holder() { Release(); }
};

class StoreFaultTest : public SettingsStoreTest {
protected:
    void SetUp() override {
        SettingsStoreTest::SetUp();
        SettingsStore::SetOpenRetryForTest(20, {5, 5});
        SettingsStore::SetClockForTest(&fakeNow);
        gFakeNow = 1000;
    }
    void TearDown() override {
        // The retry times and the clock are static, shared by every store in the process, so the
        // test values must not leak into later tests.
        SettingsStore::SetOpenRetryForTest(2000, {100, 300, 600});
        SettingsStore::SetClockForTest(nullptr);
        SettingsStoreTest::TearDown();
    }
    // Stores key0 = 1, key1 = 2 and so on, plus one string, so Seed(19) makes 20 rows. Values
    // start at 1 because a missing key reads as 0. A failed assertion here leaves only this
    // helper, not the calling test.
    void Seed(int rows) {
        SettingsStore s;
        ASSERT_TRUE(s.Open(file));
        for (int i = 0; i < rows; ++i) s.SetInt("key" + std::to_string(i), i + 1);
        s.SetString("name", "player");
        s.Commit();
    }
};
}  // namespace

TEST_F(StoreFaultTest, ALockedStoreIsKeptAndNeverOverwrittenWithDefaults) {
    Seed(5);
    Holder lock(file, true);
    ErrorLines errors;
    SettingsStore s;
    EXPECT_FALSE(s.Open(file));
    EXPECT_FALSE(s.loaded());
    EXPECT_TRUE(s.quarantined().empty());
    EXPECT_TRUE(errors.Any("kept as it is"));
    for (auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().string().find(".corrupt"), std::string::npos);
    // The run goes on in memory; once the lock goes, the file's progress wins.
    s.SetInt("ZqCoin", 100);
    s.Commit();
    lock.Release();
    // A minute takes the fake clock past the back-off, so this Commit tries the file again. The
    // rows read then replace the values held in memory, and the 100 set during the outage is
    // dropped.
    gFakeNow += 60000;
    s.Commit();
    EXPECT_TRUE(errors.Any("can be read again"));
    s.Close();
    SettingsStore next;
    ASSERT_TRUE(next.Open(file));
    EXPECT_EQ(next.GetInt("key4"), 5);
    EXPECT_EQ(next.GetString("name"), "player");
    EXPECT_FALSE(next.HasKey("ZqCoin"));
}

TEST_F(StoreFaultTest, FailedCommitsAreRetriedAndLoggedOnceAMinute) {
    Seed(1);
    SettingsStore s;
    ASSERT_TRUE(s.Open(file));
    Holder lock(file, false);  // another writer: our transactions cannot begin
    ErrorLines errors;
    s.SetInt("ZqCoin", 250);
    // 300 frames of 16 ms are 4.8 s, well inside the one-minute report interval: several attempts
    // fail, yet one line is logged. Trying on each frame would give 300 failures.
    for (int frame = 0; frame < 300; ++frame) {
        gFakeNow += 16;
        s.Commit();
    }
    EXPECT_GE(s.failedCommits(), 2);
    EXPECT_LT(s.failedCommits(), 20);  // backed off, not every frame
    EXPECT_EQ(errors.lines.size(), 1u);
    gFakeNow += 61000;
    s.Commit();
    EXPECT_EQ(errors.lines.size(), 2u);
    lock.Release();
    gFakeNow += 31000;
    s.Commit();
    EXPECT_EQ(s.failedCommits(), 0);
    EXPECT_FALSE(s.dirty());
    s.Close();
    SettingsStore again;
    ASSERT_TRUE(again.Open(file));
    EXPECT_EQ(again.GetInt("ZqCoin"), 250);
}

TEST_F(StoreFaultTest, ADiskFullAtStartKeepsTheStore) {
    Seed(3);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No file may grow: opening needs new side files, which cannot be made.
        signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // process. The limit binds only this child.
        struct rlimit lim{0, 0};
        setrlimit(RLIMIT_FSIZE, &lim);
        engine::Log::SetConsoleEnabled(false);
        SettingsStore s;
        bool opened = s.Open(file);
        s.SetInt("key0", 99);
        s.Commit();
        // Leaves without destructors or the fixture's TearDown, which would delete the directory
        // the parent still needs. 0 means the file stayed in place and Open reported memory mode,
        // 1 that it was moved aside, 2 that it opened after all.
        _exit(!s.quarantined().empty() ? 1 : opened ? 2 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    SettingsStore s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_TRUE(s.quarantined().empty());
    EXPECT_EQ(s.GetInt("key2"), 3);
}

TEST_F(StoreFaultTest, ADamagedIndexLosesNoReadableRow) {
    Seed(19);
    int rootpage = 0;
    {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type='index'", -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW) rootpage = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        // Brings pages from the log into the main file and empties the log; otherwise an intact
        // copy there could hide the damage done below.
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    ASSERT_GT(rootpage, 1);
    {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        // Pages count from 1, so with 4096-byte pages a root page of 3 starts at byte 8192 and the
        // junk at 8200. The first 8 bytes, the page header of an index leaf, survive; the cell
        // pointers after them do not. The table's own pages are untouched, which is why all 20
        // rows can be saved.
        f.seekp(static_cast<std::streamoff>(rootpage - 1) * 4096 + 8);
        std::string junk(512, '\x7f');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    ErrorLines errors;
    SettingsStore s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_FALSE(s.quarantined().empty());
    EXPECT_EQ(s.salvagedRows(), 20);
    EXPECT_EQ(s.lostRows(), 0);
    EXPECT_TRUE(errors.Any("20 rows were saved"));
    s.Close();
    SettingsStore again;
    ASSERT_TRUE(again.Open(file));
    EXPECT_TRUE(again.quarantined().empty());
    EXPECT_EQ(again.GetInt("key18"), 19);
    EXPECT_EQ(again.GetString("name"), "player");
}

TEST_F(StoreFaultTest, ALostLogOrEmptiedFileIsReported) {
    // Progress reaches the main file at a checkpoint, so a lost log costs only
    // what came after it.
    fs::path copy = dir / "copy";
    fs::create_directories(copy);
    SettingsStore s;
    ASSERT_TRUE(s.Open(file));
    s.SetInt("ZqCoin", 300);
    s.Commit();
    s.Checkpoint();
    s.SetInt("late", 1);
    s.Commit();
    // Copied while the store is open, because closing the last connection would fold the log into
    // the main file and remove it.
    fs::copy_file(file, copy / "settings.db");
    fs::copy_file(file + "-wal", copy / "settings.db-wal");
    {
        std::fstream f((copy / "settings.db-wal").string(), std::ios::in | std::ios::out | std::ios::binary);
        // 64 zeros cover the log's 32-byte header, without which SQLite ignores every frame in it,
        // including the one with the later key.
        std::string zeros(64, '\0');
        f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }
    {
        ErrorLines errors;
        SettingsStore c;
        ASSERT_TRUE(c.Open((copy / "settings.db").string()));
        EXPECT_TRUE(errors.Any("write-ahead log"));
        EXPECT_EQ(c.GetInt("ZqCoin"), 300);
    }
    s.Close();
    {
        // A store never written to, or emptied on purpose, is empty by right.
        ErrorLines quiet;
        SettingsStore fresh;
        ASSERT_TRUE(fresh.Open((dir / "fresh.db").string()));
        fresh.Close();
        ASSERT_TRUE(fresh.Open((dir / "fresh.db").string()));
        fresh.SetInt("a", 1);
        fresh.Commit();
        fresh.DeleteAll();
        fresh.Commit();
        fresh.Close();
        ASSERT_TRUE(fresh.Open((dir / "fresh.db").string()));
        EXPECT_TRUE(quiet.lines.empty()) << quiet.lines.front();
    }
    // SQLite takes a zero-length file for a new, empty database and raises no error, so the report
    // has to come from the store itself.
    fs::resize_file(file, 0);
    fs::remove(file + "-wal");
    ErrorLines errors;
    SettingsStore t;
    ASSERT_TRUE(t.Open(file));
    EXPECT_TRUE(errors.Any("empty"));
}

TEST_F(StoreFaultTest, WideOrMistypedStoredValuesReadSafely) {
    Seed(1);
    {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        // Written by raw SQL because SetInt takes only 32 bits: 5000000000 exceeds 2147483647 and
        // must be clamped, not wrapped to 705032704. 'lv' holds a string, so reading it as an
        // integer gives the caller's default.
        sqlite3_exec(db,
                     "INSERT OR REPLACE INTO prefs (key, type, ival) VALUES ('big', 0, 5000000000), "
                     "('low', 0, -5000000000); INSERT OR REPLACE INTO prefs (key, type, sval) VALUES ('lv', 2, 'ten')",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    ErrorLines errors;
    SettingsStore s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_EQ(s.GetInt("big"), INT32_MAX);
    EXPECT_EQ(s.GetInt("low"), INT32_MIN);
    EXPECT_TRUE(errors.Any("outside the 32-bit range"));
    EXPECT_EQ(s.GetInt("lv", 1), 1);
    EXPECT_EQ(s.GetInt("key0"), 1);
}
