#include <gtest/gtest.h>

#include "games/dice/model/DicePreview.h"
#include "games/dice/model/MergeChain.h"

using namespace Dice;

TEST(DicePreview, ShowsOnlyDiceThatWouldMerge) {
    DiceBoard b;
    for (int32_t k : {1, 2, 102}) b.SetValue(k, 3, SUPER_DICE::NONE, 0.0f);  // a run of three 3s
    b.SetValue(200, 4, SUPER_DICE::NONE, 0.0f);                               // a lone 4
    b.SetValue(300, 5, SUPER_DICE::NONE, 0.0f);
    b.SetValue(401, 5, SUPER_DICE::NONE, 0.0f);
    DicePreview p;

    p.LoopAB(b, true, 0, 3, -1, 0);
    EXPECT_EQ(p._ListA, (std::vector<int32_t>{1, 2, 102}));
    // One equal neighbour is no merge.
    p.LoopAB(b, true, 100, 4, -1, 0);
    EXPECT_TRUE(p._ListA.empty());
    // A pair: each die has its own list.
    // Lists follow the walk: up, down, left, right, deepest first.
    p.LoopAB(b, false, 101, 3, 400, 5);
    EXPECT_EQ(p._ListA, (std::vector<int32_t>{102, 2, 1}));
    EXPECT_EQ(p._ListB, (std::vector<int32_t>{401, 300}));

    // Counting a merge target leaves the preview's lists as they were.
    MergeChain::CountConnected(b, 0, 3);
    EXPECT_EQ(p._ListA.size(), 3u);
    p.Reset();
    EXPECT_TRUE(p._ListA.empty() && p._ListB.empty());
}
