/*
 * Pins down the rules of a single bottle: reading the top run, pouring it, taking in level values
 * and being done. Units are listed from the top down, with 0 for an empty unit. The tables give
 * the state before and after, so each case can be read as a picture of the bottles.
 */
#include "games/water/model/Bottle.h"

#include <gtest/gtest.h>

#include "games/water/model/LogCapture.h"

namespace {

// Sets the units directly, bypassing the wrapping and the length check that SetWater applies.
Bottle B(Bottle::Units u) {
    Bottle b;
    b._Waters = u;
    return b;
}

TEST(Bottle, TopColourSkipsEmptyUnitsAndCountsTheRun) {
    struct Case {
        Bottle::Units units;
        int32_t colour, layer, num;
    };
    // The layer is the index of the topmost liquid unit and num is the length of its run: {0, 1,
    // 1, 2} gives colour 1, layer 1, num 2. An empty bottle gives zero for all three.
    const Case cases[] = {
        {{0, 0, 0, 0}, 0, 0, 0}, {{0, 1, 1, 2}, 1, 1, 2}, {{3, 3, 3, 3}, 3, 0, 4},
        {{0, 0, 0, 5}, 5, 3, 1}, {{2, 1, 1, 1}, 2, 0, 1}, {{0, 4, 4, 4}, 4, 1, 3},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that both outputs are written even for an empty bottle.
        int32_t layer = -1, num = -1;
        EXPECT_EQ(B(c.units).GetTopColor(layer, num), c.colour) << B(c.units).ToString();
        EXPECT_EQ(layer, c.layer) << B(c.units).ToString();
        EXPECT_EQ(num, c.num) << B(c.units).ToString();
    }
}

TEST(Bottle, PourMovesAsMuchOfTheTopRunAsFits) {
    struct Case {
        Bottle::Units s, t;
        int32_t amount;
        Bottle::Units sAfter, tAfter;
    };
    // The amount is the smaller of the run length and the target's free units, provided the target
    // is empty or shows the same colour. A run of 2 with one unit free moves 1.
    const Case cases[] = {
        // Another colour on top: illegal, nothing moves.
        {{0, 1, 1, 2}, {0, 0, 0, 3}, 0, {0, 1, 1, 2}, {0, 0, 0, 3}},
        {{0, 1, 1, 2}, {0, 0, 1, 4}, 2, {0, 0, 0, 2}, {1, 1, 1, 4}},
        {{0, 1, 1, 2}, {0, 0, 0, 1}, 2, {0, 0, 0, 2}, {0, 1, 1, 1}},
        // Only one free unit: a partial pour leaves the rest of the run.
        {{0, 1, 1, 2}, {0, 1, 1, 1}, 1, {0, 0, 1, 2}, {1, 1, 1, 1}},
        // Into an empty bottle the run settles at the bottom.
        {{1, 1, 2, 2}, {0, 0, 0, 0}, 2, {0, 0, 2, 2}, {0, 0, 1, 1}},
        // A full target, or an empty source: illegal.
        {{0, 1, 1, 2}, {1, 1, 1, 1}, 0, {0, 1, 1, 2}, {1, 1, 1, 1}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{3, 3, 3, 3}, {0, 0, 0, 0}, 4, {0, 0, 0, 0}, {3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        Bottle s = B(c.s), t = B(c.t);
        // PourAmount is asked first and must leave both bottles alone, or the pour after it would
        // not match the same amount.
        EXPECT_EQ(s.PourAmount(t), c.amount) << s.ToString() << " -> " << t.ToString();
        EXPECT_EQ(s.PourTo(t), c.amount);
        // The messages rebuild the bottles from the case because s and t have already changed.
        EXPECT_EQ(s._Waters, c.sAfter) << B(c.s).ToString() << " -> " << B(c.t).ToString();
        EXPECT_EQ(t._Waters, c.tAfter) << B(c.s).ToString() << " -> " << B(c.t).ToString();
    }
}

TEST(Bottle, LevelValuesWrapIntoSeventeenColours) {
    Bottle b = Bottle::Get(nullptr);
    EXPECT_EQ(b._Waters, (Bottle::Units{0, 0, 0, 0}));
    WaterData d{{0, 18, 35, 17}};
    b.SetValue(&d);
    // Zero stays empty and 17 stays 17; 18 and 35 lie one and two full cycles past 1, so both
    // become 1.
    EXPECT_EQ(b._Waters, (Bottle::Units{0, 1, 1, 17}));
    // A short entry writes only its own units.
    b.SetWater(WaterData{{2}}, -1);
    EXPECT_EQ(b._Waters, (Bottle::Units{2, 1, 1, 17}));
}

TEST(Bottle, OversizedEntryIsLoggedAndCut) {
    WaterSort::LogCapture log;
    Bottle b;
    b.SetWater(WaterData{{1, 2, 3, 4, 5, 6}}, -1);
    // The first four values are kept from the top and the last two dropped.
    EXPECT_EQ(b._Waters, (Bottle::Units{1, 2, 3, 4}));
    EXPECT_TRUE(log.Has("6 values"));
}

TEST(Bottle, DoneWhenAllFourUnitsAreEqual) {
    // An empty bottle counts as done, which lets a sorted board keep its spare bottles.
    EXPECT_TRUE(B({0, 0, 0, 0}).IsOver());
    EXPECT_TRUE(B({7, 7, 7, 7}).IsOver());
    EXPECT_FALSE(B({0, 7, 7, 7}).IsOver());
    EXPECT_FALSE(B({7, 7, 7, 6}).IsOver());
}

}  // namespace
