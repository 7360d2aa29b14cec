#include <gtest/gtest.h>

#include "games/blocks/model/ElsRewardSteps.h"

TEST(ElsRewardSteps, LevelsPayAndTheLastRepeats) {
    struct Case {
        int32_t level, value, points;
        int32_t paid, nextLevel, nextValue;
    };
    const Case cases[] = {
        {0, 9980, 40, 10, 1, 0},        // 4 cells fill the first bar; the 20 surplus points are lost
        {0, 9950, 40, 0, 0, 9990},      // just short
        {0, 0, 10000, 10, 1, 0},        // exactly full pays
        {1, 19999, 1, 20, 2, 0},
        {2, 39000, 1000, 30, 3, 0},
        {3, 79990, 300, 45, 3, 0},      // the last level pays 45 every 80000 and stays
        {3, 12345, 100, 0, 3, 12445},
        {7, 0, 80000, 45, 3, 0},        // a stored level outside the table reads as the last
    };
    for (const Case& c : cases) {
        ElsRewardSteps s{c.level, c.value};
        s.Add(c.points);
        EXPECT_EQ(s.paid, c.paid) << c.level << "/" << c.value;
        EXPECT_EQ(s.level, c.nextLevel) << c.level << "/" << c.value;
        EXPECT_EQ(s.value, c.nextValue) << c.level << "/" << c.value;
    }
}
