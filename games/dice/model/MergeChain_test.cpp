#include <gtest/gtest.h>

#include <array>
#include <string>

#include "games/dice/model/MergeChain.h"

using namespace Dice;

namespace {

// Rows top to bottom, one char per column: '.' empty, '1'-'7' a die.
DiceBoard MakeBoard(const std::array<std::string, 5>& rows) {
    DiceBoard b;
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 5; ++x)
            if (char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)]; c != '.')
                b.SetValue(DiceBoard::Key(x, y), c - '0', SUPER_DICE::NONE, 0.0f);
    return b;
}

std::array<std::string, 5> Rows(const DiceBoard& b) {
    std::array<std::string, 5> rows;
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            const BoardDie* d = b.TryGetValue(DiceBoard::Key(x, y));
            rows[static_cast<size_t>(y)] += d ? static_cast<char>('0' + d->_ID) : '.';
        }
    return rows;
}

std::vector<int32_t> KeysOf(const std::vector<BoardDie>& dice) {
    std::vector<int32_t> keys;
    for (const auto& d : dice) keys.push_back(d._Key);
    return keys;
}

}  // namespace

TEST(MergeChain, LineOfThreeStartsAtMiddleAndMergesIntoLatestDie) {
    DiceBoard b = MakeBoard({"111..", ".....", ".....", ".....", "....."});
    b.SetValue(0, 1, SUPER_DICE::STAR, 5.0f);  // the die placed last
    MergeChain chain;
    MergeStep s = chain.Loop(b, false, 6.0f);
    ASSERT_TRUE(s._Merged);
    EXPECT_EQ(s._Index, 1);
    EXPECT_EQ(s._Group, (std::vector<int32_t>{100, 0, 200}));
    EXPECT_EQ(s._Target._Key, 0);
    EXPECT_EQ(s._Target._SUPER_TYPE, SUPER_DICE::STAR);
    EXPECT_EQ(KeysOf(s._Members), (std::vector<int32_t>{100, 200}));
    EXPECT_EQ(s._NewValue, 2);
    EXPECT_EQ(s._Score, 3);
    EXPECT_EQ(s._Collect, 3);
    EXPECT_EQ(Rows(b)[0], "2....");
    // Merging up drops the mark and stamps the time.
    EXPECT_EQ(b.TryGetValue(0)->_SUPER_TYPE, SUPER_DICE::NONE);
    EXPECT_EQ(b.TryGetValue(0)->_DropTime, 6.0f);
}

TEST(MergeChain, TargetChoice) {
    struct Case {
        const char* name;
        std::array<std::string, 5> rows;
        int32_t target;
    };
    const Case cases[] = {
        // Equal drop times: the earliest in group order, the start die.
        {"tie on time", {"111..", ".....", ".....", ".....", "....."}, 100},
        // The member touching a connected pair of 2s beats the one touching a lone 2.
        {"next to pair", {"111..", "2.22.", ".....", ".....", "....."}, 200},
        // Three members each next to two 2s: the earliest in group order.
        {"count tie", {"22.22", "11111", ".....", ".....", "....."}, 101},
        // A member touching three 2s (two runs) wins over an earlier pair.
        {"larger run", {"22.22", "11111", "...2.", ".....", "....."}, 301},
        // Counting follows the whole connected run of 2s, not only neighbours.
        {"connected run", {"111..", "2..2.", "2..22", "2....", "....."}, 0},
    };
    for (const auto& c : cases) {
        DiceBoard b = MakeBoard(c.rows);
        MergeChain chain;
        MergeStep s = chain.Loop(b, false, 1.0f);
        ASSERT_TRUE(s._Merged) << c.name;
        EXPECT_EQ(s._Target._Key, c.target) << c.name;
    }
}

TEST(MergeChain, GroupsOfFourAndFiveCountEveryDieOnce) {
    struct Case {
        std::array<std::string, 5> rows;
        int32_t count, score;
    };
    const Case cases[] = {
        {{"66...", "66...", ".....", ".....", "....."}, 4, 4 * 32},
        {{".3...", "333..", ".3...", ".....", "....."}, 5, 5 * 4},
        {{"2....", "2....", "22...", ".....", "....."}, 4, 4 * 2},
    };
    for (const auto& c : cases) {
        DiceBoard b = MakeBoard(c.rows);
        MergeChain chain;
        MergeStep s = chain.Loop(b, false, 1.0f);
        ASSERT_TRUE(s._Merged);
        EXPECT_EQ(static_cast<int32_t>(s._Group.size()), c.count);
        EXPECT_EQ(static_cast<int32_t>(s._Members.size()), c.count - 1);
        EXPECT_EQ(s._Score, c.score);
        EXPECT_EQ(s._Collect, c.count);
        EXPECT_EQ(b.Count(), 1);
        EXPECT_FALSE(chain.Loop(b, true, 1.5f)._Merged);
    }
}

TEST(MergeChain, CascadeOfThreeStepsWithComboSounds) {
    DiceBoard b = MakeBoard({"111..", "22...", "33...", ".....", "....."});
    MergeChain chain;
    std::vector<MergeStep> steps;
    float now = 1.0f;
    for (bool continuing = false;; continuing = true, now += 0.5f) {
        steps.push_back(chain.Loop(b, continuing, now));
        if (!steps.back()._Merged) break;
    }
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0]._Target._Key, 100);  // next to the pair of 2s
    EXPECT_EQ(steps[1]._Value, 2);
    EXPECT_EQ(steps[1]._Target._Key, 101);  // next to the pair of 3s
    EXPECT_EQ(steps[2]._Value, 3);
    EXPECT_EQ(steps[2]._Target._Key, 101);  // the die the previous step made
    EXPECT_EQ(steps[3]._Index, 3);
    EXPECT_EQ(chain._Index, 3);
    EXPECT_STREQ(MergeChain::SoundName(steps[0]._Index), "骰子-骰子合成");
    EXPECT_STREQ(MergeChain::SoundName(steps[1]._Index), "骰子-连续2次合成");
    EXPECT_STREQ(MergeChain::SoundName(steps[2]._Index), "骰子-连续3次合成");
    EXPECT_STREQ(MergeChain::SoundName(4), "骰子-≥ 4次合成");
    EXPECT_STREQ(MergeChain::SoundName(9), "骰子-≥ 4次合成");
    EXPECT_EQ(steps[0]._Score + steps[1]._Score + steps[2]._Score, 3 + 6 + 12);
    EXPECT_EQ(Rows(b)[1], ".4...");
    EXPECT_EQ(b.Count(), 1);

    // A new chain counts from one again.
    b = MakeBoard({"111..", ".....", ".....", ".....", "....."});
    EXPECT_EQ(chain.Loop(b, false, 9.0f)._Index, 1);
}

TEST(MergeChain, TwoGroupsResolveOneStepAtATime) {
    // Same value: the group met first column by column goes first.
    DiceBoard b = MakeBoard({"2..22", "2...2", "2....", ".....", "....."});
    MergeChain chain;
    MergeStep s1 = chain.Loop(b, false, 1.0f);
    EXPECT_EQ(s1._Group.front(), 1);
    EXPECT_EQ(Rows(b)[0], "...22");
    EXPECT_EQ(Rows(b)[1], "3...2");
    MergeStep s2 = chain.Loop(b, true, 1.5f);
    EXPECT_EQ(s2._Index, 2);
    EXPECT_EQ(s2._Value, 2);
    EXPECT_FALSE(chain.Loop(b, true, 2.0f)._Merged);

    // Different values: the lower one first, wherever it is.
    b = MakeBoard({"555..", ".....", ".....", ".....", "..111"});
    MergeStep low = chain.Loop(b, false, 1.0f);
    EXPECT_EQ(low._Value, 1);
    EXPECT_EQ(chain.Loop(b, true, 1.5f)._Value, 5);
}

TEST(MergeChain, SevensExplodeAtACorner) {
    DiceBoard b = MakeBoard({"772..", "73...", "4....", ".....", "....."});
    b.SetValue(0, 7, SUPER_DICE::NONE, 2.0f);
    MergeChain chain;
    MergeStep s = chain.Loop(b, false, 3.0f);
    ASSERT_TRUE(s._Merged);
    EXPECT_TRUE(s._Explode);
    EXPECT_EQ(s._NewValue, 0);
    EXPECT_EQ(s._Target._Key, 0);
    EXPECT_EQ(s._Score, 192);
    EXPECT_EQ(KeysOf(s._Cleared), (std::vector<int32_t>{101}));
    EXPECT_EQ(Rows(b), (std::array<std::string, 5>{"..2..", ".....", "4....", ".....", "....."}));
}

TEST(MergeChain, SevensExplodeAtAnEdgeWithoutWrapping) {
    // Dice on the far row and columns would be hit if keys wrapped round the edge.
    DiceBoard b = MakeBoard({"57775", "12345", ".....", ".....", "61636"});
    b.SetValue(200, 7, SUPER_DICE::NONE, 2.0f);
    MergeChain chain;
    MergeStep s = chain.Loop(b, false, 3.0f);
    ASSERT_TRUE(s._Explode);
    EXPECT_EQ(s._Target._Key, 200);
    // Below, then right-down, then left-down; the other 7s left by merging.
    EXPECT_EQ(KeysOf(s._Cleared), (std::vector<int32_t>{201, 301, 101}));
    EXPECT_EQ(Rows(b), (std::array<std::string, 5>{"5...5", "1...5", ".....", ".....", "61636"}));
}

TEST(MergeChain, NothingToMergeEndsTheChain) {
    DiceBoard empty;
    MergeChain chain;
    chain._Index = 4;
    MergeStep s = chain.Loop(empty, false, 1.0f);
    EXPECT_FALSE(s._Merged);
    EXPECT_EQ(s._Index, 0);

    // Two equal neighbours in a corner are only a pair; tool dice never merge.
    DiceBoard b = MakeBoard({"11...", ".....", ".....", ".....", "....."});
    for (int32_t k : {200, 201, 202}) b.SetValue(k, 102, SUPER_DICE::NONE, 0.0f);
    EXPECT_FALSE(chain.Loop(b, false, 1.0f)._Merged);
    EXPECT_EQ(b.Count(), 5);
}
