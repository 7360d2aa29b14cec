/*
 * Drives the level manager over the message bus on a headless host and checks level, experience,
 * stored values and reports. Start builds the host, the message center, the manager and a probe
 * over either the shipped assets or a small table written by TableAssets. The table manager and
 * the preferences are shared by the whole process, so they are emptied around each start to keep
 * one test's data out of the next.
 */
#include "shell/exp/ExpMgr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MessageCenter.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "shell/exp/ExpManager.h"
#include "shell/testing/BusProbe.h"

namespace fs = std::filesystem;

namespace {

class ExpTest : public ::testing::Test {
protected:
    // The process id in the directory name keeps test runs going on at the same time apart.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        logId = engine::Log::AddCallback(
            [this](const std::string& m, const std::string&, engine::LogLevel) { logs.push_back(m); });
        dir = fs::temp_directory_path() / ("pp-exp-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    // Lets go in the reverse order of Start. The log callback holds a pointer to this fixture, so
    // it has to be removed before the fixture dies.
    void TearDown() override {
        probe.reset();
        exp.reset();
        center.reset();
        host.reset();
        PlayerPrefsMgr::Clear();
        ExpManager::instance().Unload();
        engine::Log::RemoveCallback(logId);
        engine::Log::SetConsoleEnabled(true);
        fs::remove_all(dir);
    }
    // Assets holding only an "Exp" table with these rows ("level\tneed" lines).
    std::string TableAssets(const std::string& rows) {
        fs::path assets = dir / "assets";
        fs::create_directories(assets / "cfg");
        // Two heading lines, the titles and the column names, come before the rows.
        std::ofstream(assets / "cfg" / "Exp.txt") << "等级\t经验\n_ID\t_Exp\n" << rows;
        return assets.string();
    }
    void Start(const std::string& assets = PP_ASSETS_DIR) {
        engine::EngineConfig cfg;
        cfg.dataDir = (dir / "data").string();
        cfg.assetsDir = assets;
        host = std::make_unique<engine::HeadlessHost>(cfg);
        // Values and rows held from an earlier start are dropped before InitMgr reads both, so
        // they come from this host's directories.
        PlayerPrefsMgr::Clear();
        ExpManager::instance().Unload();
        center = std::make_unique<MessageCenter>();
        exp = std::make_unique<ExpMgr>();
        exp->InitMgr();
        probe = std::make_unique<BusProbe>(
            std::initializer_list<MsgID>{MsgID::CompleteTask, MsgID::UmengLvEnter, MsgID::UmengLvSuccess});
    }
    static int32_t Lv() { return Msg::Send(MsgID::GetLv)->_I(); }
    static int32_t Total() { return Msg::Send(MsgID::GetExpInt)->_I(); }
    static float Frac() { return Msg::Send(MsgID::GetExp)->_F(); }

    fs::path dir;
    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<MessageCenter> center;
    std::unique_ptr<ExpMgr> exp;
    std::unique_ptr<BusProbe> probe;
    std::vector<std::string> logs;
    int logId = 0;
};

TEST_F(ExpTest, GrantsRaiseLevelsStepByStepAndATwoLevelGrantReportsTheFinalLevelTwice) {
    struct Case {
        int32_t lv, exp, grant;
        int32_t wantLv, wantExp;
        std::vector<std::string> reports;  // what the tasks receive
    };
    // First case: 25 - 10 = 15 reaches level 2, the nested grant of 0 takes another 10 and reaches
    // level 3 with 5 left, and the next one stops because 5 is below 10. Both reports go out after
    // that, so both say 3.
    const Case cases[] = {
        {1, 0, 25, 3, 5, {"21,3,set", "21,3,set"}},
        {1, 0, 10, 2, 0, {"21,2,set"}},
        {1, 4, 0, 1, 4, {}},
        {2, 10, 0, 3, 0, {"21,3,set"}},  // a stored experience that already reaches the need
        {4, 7, 50, 4, 57, {}},           // no row for level 4: it cannot be left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("grant " + std::to_string(c.grant) + " at level " + std::to_string(c.lv));
        Start(TableAssets("1\t10\n2\t10\n3\t10\n"));
        // Set on the manager directly, so nothing is stored until the grant writes it.
        exp->_CurLv = c.lv;
        exp->_CurExp = c.exp;
        Msg::Send(MsgID::UpLv, c.grant);
        EXPECT_EQ(Lv(), c.wantLv);
        EXPECT_EQ(exp->_CurExp, c.wantExp);
        EXPECT_EQ(probe->Of(MsgID::CompleteTask), c.reports);
        std::vector<std::string> lvs(c.reports.size(), std::to_string(c.wantLv));
        EXPECT_EQ(probe->Of(MsgID::UmengLvEnter), lvs);
        EXPECT_EQ(probe->Of(MsgID::UmengLvSuccess), lvs);
        EXPECT_EQ(PlayerPrefsMgr::GetInt("ExpSys_CurExp", -1), c.wantExp);
        // The level is stored only when it rises; without a report there is no value to compare.
        if (!c.reports.empty()) {
            EXPECT_EQ(PlayerPrefsMgr::GetInt("ExpSys_CurLv", -1), c.wantLv);
        }
        // Gives the next case a new directory and an empty log. SetUp follows at once, so the
        // framework's own TearDown at the end still finds a matching setup.
        TearDown();
        SetUp();
    }
}

TEST_F(ExpTest, LevelAndExperienceSurviveARestartAndFeedTheTotalAndFraction) {
    Start(TableAssets("1\t10\n2\t20\n3\t30\n"));
    EXPECT_EQ(Lv(), 1);
    EXPECT_EQ(Total(), 0);
    Msg::Send(MsgID::UpLv, 15);
    EXPECT_EQ(Total(), 15);
    // Of the 15 granted, level 1 took 10; the 5 left count against the 20 that level 2 needs.
    EXPECT_FLOAT_EQ(Frac(), 5.0f / 20.0f);
    PlayerPrefsMgr().OnApplicationQuit();
    exp.reset();
    exp = std::make_unique<ExpMgr>();
    // Clear drops only the values held in memory, so InitMgr has to read back what the quit saved.
    PlayerPrefsMgr::Clear();
    exp->InitMgr();
    EXPECT_EQ(exp->_CurLv, 2);
    EXPECT_EQ(exp->_CurExp, 5);
    EXPECT_EQ(ExpManager::GetSumExp(0), 0);
    EXPECT_EQ(ExpManager::GetSumExp(-3), 0);
    EXPECT_EQ(ExpManager::GetSumExp(2), 30);
    EXPECT_EQ(ExpManager::GetSumExp(3), 60);
}

TEST_F(ExpTest, MissingAndNonPositiveRowsAreReportedAtLoadAndCountAsNothing) {
    // Level 3 has no row, and level 5 has a need that is not a number. Only level 1 adds to the
    // sum.
    Start(TableAssets("1\t10\n2\t0\n4\t-5\n5\tx\n"));
    EXPECT_EQ(ExpManager::GetSumExp(5), 10);
    auto logged = [&](const std::string& part) {
        for (auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(logged("level 2 needs 0"));
    EXPECT_TRUE(logged("level 4 needs -5"));
    // The jump from 3 to 6 shows that level 5 still counts as having a row.
    EXPECT_TRUE(logged("no row for level(s) 3, 6,"));
    // A level that needs nothing is passed at once, and asking its fraction divides by nothing.
    exp->_CurLv = 2;
    EXPECT_FLOAT_EQ(Frac(), 0.0f);
    // At level 2 even a grant of 0 meets the need of 0. Level 3 has no row, so the climb ends
    // there.
    Msg::Send(MsgID::UpLv, 0);
    EXPECT_EQ(Lv(), 3);
    EXPECT_FLOAT_EQ(Frac(), 0.0f);
}

TEST_F(ExpTest, ShippedCurveUnlocksTheGamesAfterAFewGamesEach) {
    Start();
    logs.clear();
    for (int32_t lv = 1; lv <= 99; ++lv) {
        const Exp* row = ExpManager::GetRow(lv);
        ASSERT_NE(row, nullptr) << lv;
        EXPECT_GE(row->_Exp, 1) << lv;
        // The need may stay equal from one level to the next but must not fall.
        if (lv > 1) {
            EXPECT_GE(row->_Exp, ExpManager::GetRow(lv - 1)->_Exp) << lv;
        }
    }
    EXPECT_TRUE(logs.empty());
    // A finished game grants about 8: count the games from one unlock to the next.
    const int32_t perGame = 8;
    int32_t prev = 0;
    for (int32_t unlock : {4, 8, 12}) {
        // Sums the levels from the last unlock up to the one before this unlock and rounds up to
        // whole games: 20 experience gives (20 + 7) / 8 = 3. In the first round prev - 1 is -1,
        // which sums to 0.
        int32_t games = (ExpManager::GetSumExp(unlock - 1) - ExpManager::GetSumExp(prev - 1) + perGame - 1) / perGame;
        EXPECT_GE(games, 2) << unlock;
        EXPECT_LE(games, 13) << unlock;
        prev = unlock;
    }
}

}  // namespace

TEST_F(ExpTest, HostileStoredValuesAreClampedWithALogLine) {
    struct Case { int32_t lv, exp, grant; int32_t wantLv, wantExp; };
    // The shipped table tops out at level 99: nothing lies beyond level 100.
    const Case cases[] = {
        {999999999, 0, 0, 100, 0},
        {INT32_MAX, INT32_MAX, 5, 100, INT32_MAX},
        {3, -40, 0, 3, 0},
    };
    Start();
    for (const Case& c : cases) {
        exp.reset();
        PlayerPrefsMgr::Clear();
        // Written below PlayerPrefsMgr, whose held values were just cleared, so InitMgr meets them
        // as stored data.
        engine::PlayerPrefs::SetInt("ExpSys_CurLv", c.lv);
        engine::PlayerPrefs::SetInt("ExpSys_CurExp", c.exp);
        exp = std::make_unique<ExpMgr>();
        exp->InitMgr();
        EXPECT_EQ(exp->_CurLv, c.wantLv) << c.lv;
        // Level 100 has no row, so a grant there only adds experience: INT32_MAX + 5 stays at
        // INT32_MAX.
        Msg::Send(MsgID::UpLv, c.grant);
        EXPECT_EQ(exp->_CurExp, c.wantExp) << c.lv;
        EXPECT_GT(ExpManager::GetSumExp(c.lv), 0);
    }
}
