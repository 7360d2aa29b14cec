/*
 * Checks the shipped tables and then the checker and solver themselves. The Shipped tests read the
 * real level and colour tables and cover sortability, rising difficulty, the tutorial pours, the
 * colours and the choice of row. The plain tests below them use hand-written rows, including
 * broken ones, to show that a fault would be noticed.
 */
#include "games/water/model/LevelCheck.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Resources.h"
#include "games/water/model/BottleColorManager.h"
#include "games/water/model/GameParams.h"
#include "games/water/model/LevelsManager.h"
#include "games/water/model/LogCapture.h"
#include "games/water/model/WaterSortCtrl.h"

namespace {

struct Shipped : ::testing::Test {
    // The asset folder is a build-time macro, and it is set before a test body asks a manager for
    // its table.
    void SetUp() override { engine::Resources::SetRoot(PP_ASSETS_DIR); }
};

// Counts distinct colours on the built board, so values that wrap to the same colour count once
// and empty units are left out.
int32_t ColourCount(const Levels& row) {
    BottleGroup g;
    g.SetData(row);
    std::set<int32_t> colours;
    for (const Bottle& b : g._Bottles)
        for (int32_t u : b._Waters)
            if (u) colours.insert(u);
    return static_cast<int32_t>(colours.size());
}

TEST_F(Shipped, EveryLevelIsWellFormedAndSortable) {
    const std::vector<Levels>* rows = LevelsManager::instance()._GetData();
    ASSERT_NE(rows, nullptr);
    std::set<int32_t> ids;
    for (const Levels& row : *rows) {
        // The insert reports whether the ID was new, so a duplicate row is caught while the set is
        // being filled.
        EXPECT_TRUE(ids.insert(row.ID).second) << "row " << row.ID << " twice";
        const std::string fault = WaterSort::LevelCheck::Check(row);
        // Expectations rather than assertions, so one run lists every bad level.
        EXPECT_TRUE(fault.empty()) << fault;
    }
    // The rows themselves may be fine while one is absent, so every level up to _MaxLv is looked
    // up too.
    for (int32_t lv = 1; lv <= WaterSort::GameParams::_MaxLv; ++lv) EXPECT_TRUE(ids.count(lv)) << "no row " << lv;
}

TEST_F(Shipped, DifficultyNeverStepsBack) {
    int32_t prev = 0;
    // Starts at level 3, leaving out levels 1 and 2, whose pours the tutorial test checks.
    // Difficulty here means the number of colours, and equal neighbours are allowed.
    for (int32_t lv = 3; lv <= 3000; ++lv) {
        const Levels* row = LevelsManager::GetSingleData(lv);
        ASSERT_NE(row, nullptr) << lv;
        const int32_t n = ColourCount(*row);
        EXPECT_GE(n, prev) << "level " << lv;
        prev = n;
    }
}

TEST_F(Shipped, TutorialPoursAreLegal) {
    struct Step {
        int32_t from, to;
    };
    struct Case {
        int32_t lv;
        std::vector<Step> pours;
        std::vector<int32_t> colours;  // the colour each pour moves, as the labels name it
    };
    // Level 2 depends on order: bottle 1 shows colour 2 for the second pour, and colour 1 comes to
    // its top only after that pour has taken the 2 away.
    const Case cases[] = {{1, {{0, 1}}, {1}}, {2, {{0, 2}, {1, 0}, {1, 2}}, {1, 2, 1}}};
    for (const Case& c : cases) {
        const Levels* row = LevelsManager::GetSingleData(c.lv);
        ASSERT_NE(row, nullptr);
        BottleGroup g;
        ASSERT_TRUE(g.SetData(*row));
        for (size_t k = 0; k < c.pours.size(); ++k) {
            // References, so each pour changes the board that the next step sees.
            Bottle& s = g._Bottles[c.pours[k].from];
            Bottle& t = g._Bottles[c.pours[k].to];
            if (k == 0 && c.lv == 2) {
                EXPECT_EQ(t.EmptyNum(), 4) << "level 2 starts by pouring into an empty bottle";
            }
            int32_t layer = 0, num = 0;
            // The colour is read before pouring, since the pour changes the top of the source.
            EXPECT_EQ(s.GetTopColor(layer, num), c.colours[k]) << "level " << c.lv << " pour " << k;
            EXPECT_GT(s.PourTo(t), 0) << "level " << c.lv << " pour " << k;
        }
    }
}

TEST_F(Shipped, EveryColourRowIsThere) {
    std::set<std::string> values;
    // The range includes both ends: 0 is the empty unit and kColors the last colour.
    for (int32_t id = 0; id <= Bottle::kColors; ++id) {
        const BottleColor* c = BottleColorManager::GetSingleData(id);
        ASSERT_NE(c, nullptr) << id;
        WaterSort::LogCapture log;
        const WaterSort::WaterColor colour = c->GetColor();
        // An unreadable Value falls back to white, so the empty log is what shows that the text
        // was really parsed.
        EXPECT_TRUE(log.errors.empty()) << id;
        if (id == 0) {
            EXPECT_EQ(colour.a, 0);
        } else {
            EXPECT_EQ(colour.a, 255) << id;
            // Two colours with the same text could not be told apart on screen.
            EXPECT_TRUE(values.insert(c->Value).second) << "colour " << id << " repeats " << c->Value;
        }
    }
}

TEST_F(Shipped, TheCurrentLevelPicksItsRow) {
    // _CurLv is static and shared with other tests, so it is put back at the end.
    const int32_t saved = WaterSort::GameParams::_CurLv;
    for (auto [lv, row] : {std::pair{3000, 3000}, {3001, 2001}, {4000, 2000}}) {
        WaterSort::GameParams::_CurLv = lv;
        ASSERT_NE(WaterSort::GameParams::GetCurLvCfg(), nullptr);
        EXPECT_EQ(WaterSort::GameParams::GetCurLvCfg()->ID, row);
    }
    // The level is set here as well as passed below, because BottleGroup finds its row through
    // _CurLv and not through the argument.
    WaterSort::GameParams::_CurLv = 2;
    WaterSort::WaterSortCtrl ctrl;
    ASSERT_TRUE(ctrl.SetData(2));
    EXPECT_EQ(ctrl._Group._Count(), LevelsManager::GetSingleData(2)->Count);
    EXPECT_FALSE(ctrl.IsWin());
    WaterSort::GameParams::_CurLv = saved;
}

TEST(LevelCheck, RejectsLevelsNoPlayerShouldGet) {
    struct Case {
        int32_t count;
        const char* desc;
        const char* why;
    };
    // Each row passes the checks that come before the one it is meant to fail. In the third,
    // colour 1 has 2 + 1 = 3 units, and it is reported ahead of colour 3 because the counts are
    // visited in ascending order.
    const Case cases[] = {
        {3, "1,1,2|2,2,1,1", "lists 3 values"},
        {3, "1,0,2,2|2,2,1,1", "empty unit below liquid"},
        {3, "1,1,2,2|2,2,1,3", "colour 1 has 3 units"},
        {2, "1,1,1,1|2,2,2,2", "sorted from the start"},
        // Two full bottles and nowhere to pour.
        {2, "1,2,1,2|2,1,2,1", "cannot be sorted"},
        {3, "1,x,2,2", "malformed"},
    };
    for (const Case& c : cases) {
        WaterSort::LogCapture log;
        Levels row;
        row.ID = 9;
        row.Count = c.count;
        row.Desc = c.desc;
        row.Column = 3;
        const std::string fault = WaterSort::LevelCheck::Check(row);
        EXPECT_NE(fault.find(c.why), std::string::npos) << c.desc << ": " << fault;
    }
}

TEST(WaterSolver, FindsASortThatReplaysAndGivesUpAtItsLimit) {
    // Three mixed bottles hold four units each of colours 1, 2 and 3, and Count 5 adds two empty
    // bottles to work with.
    Levels row;
    row.ID = 10;
    row.Count = 5;
    row.Desc = "1,2,3,1|3,2,1,2|2,3,1,3";
    row.Column = 5;
    BottleGroup g;
    ASSERT_TRUE(g.SetData(row));
    const WaterSort::WaterSolver::Result r = WaterSort::WaterSolver::Solve(g);
    ASSERT_TRUE(r.solved);
    for (auto [s, t] : r.moves) ASSERT_GT(g._Bottles[s].PourTo(g._Bottles[t]), 0);
    EXPECT_TRUE(g.IsWin());

    // The replay has sorted g, so the limited search needs a fresh board.
    BottleGroup again;
    again.SetData(row);
    const WaterSort::WaterSolver::Result cut = WaterSort::WaterSolver::Solve(again, 1);
    EXPECT_FALSE(cut.solved);
    // Stopping at the limit must not be reported as proof that no sort exists.
    EXPECT_FALSE(cut.exhausted);
}

}  // namespace
