/*
 * Plays short games on a three-bottle board to check undo, winning and the added bottle. `Pour`
 * stands in for the views: it works out the new colours on a copy and hands them to the
 * controller, which snapshots its old board first. The fixture gives each test a fresh controller
 * and keeps the starting bottles for comparison.
 */
#include "games/water/model/WaterSortCtrl.h"

#include <gtest/gtest.h>

namespace {

// The views' side of a pour: apply the rule to their colours, then sync.
bool Pour(WaterSort::WaterSortCtrl& ctrl, size_t from, size_t to, size_t views) {
    std::vector<Bottle> b = ctrl._Group._Bottles;
    // When an undo has removed the added bottle but its view remains, this appends an empty bottle
    // for that view.
    b.resize(views);
    if (b[from].PourTo(b[to]) == 0) return false;
    std::vector<Bottle::Units> colours;
    for (const Bottle& x : b) colours.push_back(x._Waters);
    ctrl.SetData(colours);
    return true;
}

struct WaterSortCtrlTest : ::testing::Test {
    void SetUp() override {
        // Goes straight to the group, not through the controller's `SetData`, so no snapshot is
        // taken and the history starts empty.
        ASSERT_TRUE(ctrl._Group.SetData(row));
        start = ctrl._Group._Bottles;
    }
    Levels row = [] {
        Levels r;
        r.ID = 1;
        r.Count = 3;
        // Two entries for a `Count` of 3: the third bottle starts empty and is the first pour's
        // target.
        r.Desc = "1,1,2,2|2,2,1,1";
        r.Column = 3;
        return r;
    }();
    WaterSort::WaterSortCtrl ctrl;
    std::vector<Bottle> start;
};

TEST_F(WaterSortCtrlTest, UndoWalksBackPourByPour) {
    ASSERT_TRUE(Pour(ctrl, 0, 2, 3));
    const std::vector<Bottle> afterOne = ctrl._Group._Bottles;
    EXPECT_EQ(afterOne[0]._Waters, (Bottle::Units{0, 0, 2, 2}));
    ASSERT_TRUE(Pour(ctrl, 1, 0, 3));
    EXPECT_EQ(ctrl._Group._Bottles[0]._Waters, (Bottle::Units{2, 2, 2, 2}));
    EXPECT_EQ(ctrl._StepGroup.size(), 2u);

    EXPECT_TRUE(ctrl.Back());
    EXPECT_EQ(ctrl._Group._Bottles, afterOne);
    EXPECT_TRUE(ctrl.Back());
    EXPECT_EQ(ctrl._Group._Bottles, start);
    EXPECT_FALSE(ctrl.Back());
    EXPECT_EQ(ctrl._Group._Bottles, start);
}

TEST_F(WaterSortCtrlTest, SortingEveryBottleWins) {
    EXPECT_FALSE(ctrl.IsWin());
    ASSERT_TRUE(Pour(ctrl, 0, 2, 3));
    ASSERT_TRUE(Pour(ctrl, 1, 0, 3));
    // The first two pours fill bottle 0 with colour 2; this one joins the two halves of colour 1
    // in bottle 2 and leaves bottle 1 empty.
    ASSERT_TRUE(Pour(ctrl, 1, 2, 3));
    EXPECT_TRUE(ctrl.IsWin());
}

TEST_F(WaterSortCtrlTest, UndoingAPourFromBeforeTheAddTakesTheBottleAwayAgain) {
    ASSERT_TRUE(Pour(ctrl, 0, 2, 3));
    ASSERT_TRUE(ctrl.OnAdd());
    EXPECT_TRUE(ctrl.AddBottleed());
    EXPECT_EQ(ctrl._StepGroup.size(), 1u);  // adding takes no snapshot

    // The only snapshot dates from before the add, so it holds three bottles and undoes pour and
    // add together.
    ASSERT_TRUE(ctrl.Back());
    EXPECT_EQ(ctrl._Group._Count(), 3);
    EXPECT_FALSE(ctrl.AddBottleed());
    // The added view is still on screen, empty: the next pour's sync brings it back.
    ASSERT_TRUE(Pour(ctrl, 0, 3, 4));
    EXPECT_EQ(ctrl._Group._Count(), 4);
    EXPECT_EQ(ctrl._Group._Bottles[3]._Waters, (Bottle::Units{0, 0, 1, 1}));
    EXPECT_TRUE(ctrl.AddBottleed());
    EXPECT_FALSE(ctrl.OnAdd());
}

TEST_F(WaterSortCtrlTest, AfterAnUndoPastTheAddTheButtonAddsAgain) {
    ASSERT_TRUE(Pour(ctrl, 0, 2, 3));
    ASSERT_TRUE(ctrl.OnAdd());
    ASSERT_TRUE(ctrl.Back());
    // The added state belongs to the board, so restoring an older board makes the add available
    // again.
    EXPECT_TRUE(ctrl.OnAdd());
    EXPECT_EQ(ctrl._Group._Count(), 4);
}

TEST_F(WaterSortCtrlTest, ResetForgetsTheHistoryButKeepsTheBoard) {
    ASSERT_TRUE(Pour(ctrl, 0, 2, 3));
    const std::vector<Bottle> now = ctrl._Group._Bottles;
    ctrl.Reset();
    EXPECT_FALSE(ctrl.Back());
    EXPECT_EQ(ctrl._Group._Bottles, now);
}

}  // namespace
