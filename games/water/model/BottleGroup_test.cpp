/*
 * Runs the board through building, syncing, winning, the extra bottle and the hint, using small
 * boards written out as units. Board() fills the bottles directly for tests of the rules, while
 * Row() makes a level row for tests that must go through parsing. In the units, index 0 is the top
 * of a bottle and 0 is an empty unit.
 */
#include "games/water/model/BottleGroup.h"

#include <gtest/gtest.h>

#include "games/water/model/LogCapture.h"

namespace {

// Skips the level row, so values are taken as written with no wrapping, and _Column keeps its
// default of 1. A negative cfgCount means the board's own bottle count, which makes Added() start
// false.
BottleGroup Board(std::vector<Bottle::Units> bottles, int32_t cfgCount = -1) {
    BottleGroup g;
    for (const auto& u : bottles) {
        Bottle b;
        b._Waters = u;
        g._Bottles.push_back(b);
    }
    g._CfgCount = cfgCount < 0 ? g._Count() : cfgCount;
    return g;
}

// The malformed-row test looks for ID 77 in the log.
Levels Row(int32_t count, std::string desc, int32_t column = 3) {
    Levels r;
    r.ID = 77;
    r.Count = count;
    r.Desc = std::move(desc);
    r.Column = column;
    return r;
}

TEST(BottleGroup, BuildsALevelRowWithTrailingEmptyBottles) {
    BottleGroup g;
    // Two entries for a Count of 3 leave the third bottle empty. The 18 wraps past the seventeen
    // colours to 1, and 3 bottles in 2 columns need 2 rows.
    ASSERT_TRUE(g.SetData(Row(3, "0,1,1,2|0,0,0,18", 2)));
    ASSERT_EQ(g._Count(), 3);
    EXPECT_EQ(g._Bottles[0]._Waters, (Bottle::Units{0, 1, 1, 2}));
    EXPECT_EQ(g._Bottles[1]._Waters, (Bottle::Units{0, 0, 0, 1}));
    EXPECT_EQ(g._Bottles[2]._Waters, (Bottle::Units{0, 0, 0, 0}));
    EXPECT_EQ(g._Column, 2);
    EXPECT_EQ(g._CfgCount, 3);
    EXPECT_EQ(g._Row(), 2);
    EXPECT_FALSE(g.Added());
}

TEST(BottleGroup, MalformedRowsLeaveAnEmptyBoardAndSayWhy) {
    struct Case {
        int32_t count;
        const char* desc;
        int32_t column;
        const char* why;
    };
    // Each why is a piece of the expected log text. A trailing "|" produces one more entry holding
    // an empty cell, which is not a number. Count is checked before Desc, so the row with Count 0
    // is reported for its Count, and the huge Count is refused before bottles are allocated.
    const Case cases[] = {
        {3, "1,1,1,1,1|2,2,2,2", 3, "5 values"},
        {1, "1,1,1,1|2,2,2,2", 1, "2 bottle entries"},
        {2, "1,1,1,1", 0, "Column 0"},
        {2, "1,x,1,1", 2, "\"x\""},
        {2, "1,,1,1", 2, "\"\""},
        {2, "1,1,1,1|", 2, "\"\""},
        {2, "1,-1,1,1", 2, "negative"},
        {0, "", 1, "Count 0"},
        {2000000000, "1,1,1,1", 4, "Count 2000000000"},
    };
    for (const Case& c : cases) {
        WaterSort::LogCapture log;
        // Starts with a bottle on the board, so a count of 0 afterwards shows that the failed call
        // cleared it.
        BottleGroup g = Board({{1, 2, 3, 4}});
        EXPECT_FALSE(g.SetData(Row(c.count, c.desc, c.column))) << c.desc;
        EXPECT_EQ(g._Count(), 0) << c.desc;
        EXPECT_TRUE(log.Has("row 77 is malformed") && log.Has(c.why)) << c.desc << ": " << (log.errors.empty() ? "" : log.errors[0]);
    }
}

TEST(BottleGroup, RowsFollowTheColumnCount) {
    struct Case {
        int32_t count, column, rows;
    };
    // Covers exact division (9 / 3), a part-filled last row (10 / 3 gives 4) and fewer bottles
    // than columns (5 / 6 gives 1).
    for (const Case& c : {Case{7, 4, 2}, Case{6, 6, 1}, Case{5, 6, 1}, Case{9, 3, 3}, Case{10, 3, 4}}) {
        BottleGroup g = Board(std::vector<Bottle::Units>(static_cast<size_t>(c.count)));
        g._Column = c.column;
        EXPECT_EQ(g._Row(), c.rows) << c.count << "/" << c.column;
    }
}

TEST(BottleGroup, SyncTakesViewColoursAndAppendsMissingBottles) {
    BottleGroup g = Board({{0, 1, 1, 2}, {0, 0, 0, 0}});
    // Three views against two bottles: the first two are overwritten and the third is appended.
    g.SetData(std::vector<Bottle::Units>{{0, 0, 0, 2}, {0, 0, 1, 1}, {0, 0, 0, 0}});
    ASSERT_EQ(g._Count(), 3);
    EXPECT_EQ(g._Bottles[0]._Waters, (Bottle::Units{0, 0, 0, 2}));
    EXPECT_EQ(g._Bottles[1]._Waters, (Bottle::Units{0, 0, 1, 1}));
}

TEST(BottleGroup, WonWhenEveryBottleIsDone) {
    EXPECT_TRUE(Board({}).IsWin());
    EXPECT_TRUE(Board({{0, 0, 0, 0}, {3, 3, 3, 3}, {1, 1, 1, 1}}).IsWin());
    EXPECT_FALSE(Board({{0, 0, 0, 0}, {3, 3, 3, 3}, {0, 1, 1, 1}}).IsWin());
}

TEST(BottleGroup, OneExtraBottlePerLevel) {
    // The level count defaults to 2 here, so the third bottle is the extra one and a fourth is
    // refused.
    BottleGroup g = Board({{1, 1, 2, 2}, {2, 2, 1, 1}});
    EXPECT_FALSE(g.Added());
    EXPECT_TRUE(g.OnAdd());
    EXPECT_EQ(g._Count(), 3);
    EXPECT_EQ(g._Bottles[2]._Waters, (Bottle::Units{0, 0, 0, 0}));
    EXPECT_TRUE(g.Added());
    EXPECT_FALSE(g.OnAdd());
    EXPECT_EQ(g._Count(), 3);
}

TEST(BottleGroup, AddHintOnlyWhenNoWholeRunCanMove) {
    struct Case {
        std::vector<Bottle::Units> bottles;
        bool tip;
    };
    // In the third board the lone 1 on the second bottle fits the single free unit of the first,
    // and the run of two fits the other way too. The last board has no liquid, so no run can move.
    const Case cases[] = {
        {{{1, 2, 1, 2}, {2, 1, 2, 1}}, true},
        // One unit could go from the second to the first, but only part of its run.
        {{{0, 1, 1, 2}, {1, 1, 3, 3}}, true},
        {{{0, 1, 1, 2}, {0, 0, 1, 3}}, false},
        {{{1, 2, 1, 2}, {0, 0, 0, 0}}, false},
        // A matching bottle that is full gives no move.
        {{{0, 0, 1, 2}, {1, 1, 1, 1}, {2, 3, 2, 3}}, true},
        {{{0, 0, 0, 0}, {0, 0, 0, 0}}, true},
    };
    for (const Case& c : cases) {
        BottleGroup g = Board(c.bottles);
        EXPECT_EQ(g.NeedTipAdd(), c.tip) << g.ToString();
    }
}

}  // namespace
