/*
 * Pins the making of pieces from the board's count of free cells down to the marks and the turning
 * of a single piece. Most tests build a board, take a fresh summary with RefreshGrid and hand it
 * to PieceFactory::Next, while the DiceInfo tests call SetValue and the slot getters directly.
 * engine::Random is shared by the whole program, so tests that depend on draws set a seed first
 * and repeat exactly. Where a rule is about chance, many pieces are made and the counts are held
 * against loose bounds.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "engine/Random.h"
#include "games/dice/model/DiceBoard.h"
#include "games/dice/model/PieceFactory.h"
#include "games/dice/model/SUPER_DICE.h"

using namespace Dice;

namespace {

// Fills all 25 cells with one value and then frees the given keys. A key is one coordinate times
// 100 plus the other, so 202 is the centre and 404 the corner opposite 0.
DiceBoard FillExcept(const std::vector<int32_t>& freeKeys, int32_t value = 3) {
    DiceBoard b;
    for (int32_t x = 0; x < 5; ++x)
        for (int32_t y = 0; y < 5; ++y) b.SetValue(DiceBoard::Key(x, y), value, SUPER_DICE::NONE, 0.0f);
    for (int32_t k : freeKeys) b.RemoveKey(k);
    return b;
}

}  // namespace

TEST(BoardSummary, CountsFreeCellsPairPlacesAndHighestValue) {
    struct Case {
        const char* name;
        DiceBoard board;
        BoardSummary want;
    };
    // Holds a 102 and a 5 among the 3s. The wanted highest value of 5 shows that 102 was left out.
    DiceBoard withTool = FillExcept({0, 1});
    withTool.SetValue(404, 102, SUPER_DICE::NONE, 0.0f);
    withTool.SetValue(403, 5, SUPER_DICE::NONE, 0.0f);
    // The wanted numbers are free cells, pair places and highest value. An empty board still
    // reports 1 as its highest value, so a range starting at 1 is never empty.
    const Case cases[] = {
        {"one free cell", FillExcept({202}), {1, 0, 3}},
        {"two apart", FillExcept({0, 202}), {2, 0, 3}},
        {"one pair place", FillExcept({0, 1}), {2, 1, 3}},
        // Plus shapes may not overlap: a free 2x2 block counts once.
        {"2x2 block", FillExcept({0, 1, 100, 101}), {4, 1, 3}},
        {"two corners", FillExcept({0, 1, 404, 403}), {4, 2, 3}},
        {"tool dice are not a value", withTool, {2, 1, 5}},
        {"empty board", DiceBoard{}, {25, 6, 1}},
    };
    for (const auto& c : cases) {
        BoardSummary s = c.board.RefreshGrid();
        EXPECT_EQ(s._EmptyGrid, c.want._EmptyGrid) << c.name;
        EXPECT_EQ(s._DoubleEmptyGrid, c.want._DoubleEmptyGrid) << c.name;
        EXPECT_EQ(s._MaxID, c.want._MaxID) << c.name;
    }
}

// A new factory owes one single, so the count must go from 1 to 0 while the index goes from 0 to
// 1. Fifty seeds keep the result from resting on one lucky draw.
TEST(PieceFactory, FirstPieceOfAGameIsASingleOneOrTwo) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        engine::Random::InitState(seed);
        PieceFactory f;
        DiceGameData data;
        BoardSummary s = DiceBoard{}.RefreshGrid();
        DiceInfo p = f.Next(s, data, false);
        EXPECT_TRUE(p.single);
        EXPECT_GE(p.a, 1);
        EXPECT_LE(p.a, 2);
        EXPECT_EQ(f._Index, 1);
        EXPECT_EQ(f._SingleCount, 0);
    }
}

TEST(PieceFactory, CrowdedBoardGivesOnlySingles) {
    // One pair place is used up by the piece being made, so it is a single too.
    for (const auto& board : {FillExcept({202}), FillExcept({0, 202}), FillExcept({0, 1})}) {
        PieceFactory f;
        // Below 0 no single is due any more, so only the lack of room can be what rules out a pair
        // here.
        f._SingleCount = -3;
        DiceGameData data;
        for (uint64_t seed = 1; seed <= 100; ++seed) {
            engine::Random::InitState(seed);
            BoardSummary s = board.RefreshGrid();
            EXPECT_TRUE(f.Next(s, data, false).single);
        }
        // Singles forced by a crowded board are not charged to the count, which stays at -3 after
        // 100 pieces per board.
        EXPECT_EQ(f._SingleCount, -3);
    }
}

TEST(PieceFactory, PairsHoldTwoDifferentValuesAndNeverASeven) {
    DiceBoard b;
    // The 7 raises the highest value to 7. Singles may then reach 7, while pairs must still stop
    // at 6.
    b.SetValue(0, 7, SUPER_DICE::NONE, 0.0f);
    PieceFactory f;
    f._SingleCount = 0;
    DiceGameData data;
    int pairs = 0, sevens = 0, singles = 0;
    engine::Random::InitState(99);
    for (int i = 0; i < 3000; ++i) {
        BoardSummary s = b.RefreshGrid();
        DiceInfo p = f.Next(s, data, false);
        if (!p.single) {
            ++pairs;
            EXPECT_NE(p.a, p.b);
            EXPECT_GE(std::min(p.a, p.b), 1);
            EXPECT_LE(std::max(p.a, p.b), 6);
        } else {
            ++singles;
            sevens += p.a == 7;
            EXPECT_GE(p.a, 1);
            EXPECT_LE(p.a, 7);
        }
        // Puts the count back, so that no single is due and every round starts with a pair
        // allowed.
        f._SingleCount = 0;
    }
    EXPECT_GT(pairs, 1000);
    EXPECT_GT(sevens, 0);
    // RandomID gives a 7 about 3 times in 99, so a tenth of the singles is a generous upper limit.
    EXPECT_LT(sevens, singles / 10);
}

TEST(PieceFactory, DrawsInTheFixedOrder) {
    // Replays the documented draws by hand from the same seed.
    PieceFactory f;
    f._SingleCount = 0;
    DiceGameData data;
    data._FailIndex = 5;
    DiceBoard b;
    // The 4 is the highest die, which is why each value in the replay below is drawn as Range(1,
    // 5).
    b.SetValue(0, 4, SUPER_DICE::NONE, 0.0f);
    std::vector<DiceInfo> made;
    engine::Random::InitState(2024);
    for (int i = 0; i < 40; ++i) {
        BoardSummary s = b.RefreshGrid();
        made.push_back(f.Next(s, data, false));
    }

    // All 40 pieces are made before reseeding, because both sides draw from the same generator and
    // taking turns would mix their sequences.
    engine::Random::InitState(2024);
    int32_t singleCount = 0;
    for (const DiceInfo& p : made) {
        int32_t a = 0, b2 = 0;
        bool single = true;
        // The number of draws depends on the branch. A first draw of 35 gives a single at once and
        // leaves the count alone; 37 then 41 gives a pair; 37 then 42 gives a single and lowers
        // the count. The second draw comes before the test of the count, so it is used up even
        // when a single is due.
        if (engine::Random::Range(0, 100) % 5 == 0) {
            a = engine::Random::Range(1, 5);
        } else if (engine::Random::Range(0, 100) % 2 == 1 && singleCount <= 0) {
            single = false;
            a = engine::Random::Range(1, 5);
            // Equal values are drawn again, so a pair has no fixed number of draws: after a 3,
            // drawing 3 and then 2 takes two.
            do b2 = engine::Random::Range(1, 5);
            while (b2 == a);
        } else {
            --singleCount;
            a = engine::Random::Range(1, 5);
        }
        // The result is not needed, but leaving the draw out would shift every later piece by one
        // number.
        engine::Random::Range(0, 1000);  // the mark draw
        EXPECT_EQ(p.single, single);
        EXPECT_EQ(p.a, a);
        EXPECT_EQ(p.b, b2);
    }
    EXPECT_EQ(f._SingleCount, singleCount);
}

TEST(PieceFactory, RandomIdRanges) {
    engine::Random::InitState(5);
    std::set<int32_t> seen7, seen2;
    int sevens = 0;
    for (int i = 0; i < 9900; ++i) {
        int32_t v = PieceFactory::RandomID(1, 7);
        seen7.insert(v);
        sevens += v == 7;
        seen2.insert(PieceFactory::RandomID(1, 2));
    }
    EXPECT_EQ(seen7, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(seen2, (std::set<int32_t>{1, 2}));
    // 3 in 99 plus the 6s' share of nothing: about 300 of 9900.
    EXPECT_GT(sevens, 200);
    EXPECT_LT(sevens, 420);
}

// While the first tutorial is pending, the pieces follow a fixed script: 1, then 2 with 1, then 1
// with 3.
TEST(PieceFactory, TutorialPiecesAndTutorialSevens) {
    engine::Random::InitState(3);
    PieceFactory f;
    DiceGameData data;
    BoardSummary s = DiceBoard{}.RefreshGrid();
    DiceInfo p1 = f.Next(s, data, true), p2 = f.Next(s, data, true), p3 = f.Next(s, data, true);
    EXPECT_TRUE(p1.single);
    EXPECT_EQ(p1.a, 1);
    EXPECT_FALSE(p2.single);
    EXPECT_EQ(std::pair(p2.a, p2.b), std::pair(2, 1));
    EXPECT_FALSE(p3.single);
    EXPECT_EQ(std::pair(p3.a, p3.b), std::pair(1, 3));

    // Two 7s are due. The counter goes from 2 to 1 and then straight to -1, and neither 7 moves
    // the piece index.
    f._GuideMax7 = 2;
    const int32_t index = f._Index;
    EXPECT_EQ(f.Next(s, data, false).a, 7);
    EXPECT_EQ(f._GuideMax7, 1);
    EXPECT_EQ(f.Next(s, data, false).a, 7);
    EXPECT_EQ(f._GuideMax7, -1);
    EXPECT_EQ(f._Index, index);
    // The left side of && runs first, so the index is read after the piece has been made.
    EXPECT_EQ(f.Next(s, data, false).single && f._Index == index + 1, true);
}

TEST(PieceFactory, ToolPieces) {
    PieceFactory f;
    DiceGameData data;
    BoardSummary s;
    // Tools 1 to 3 give these values in order; the numbers on either side, 0 and 4, must give
    // nothing.
    const std::array<int32_t, 3> values{7, 102, 103};
    for (int32_t tool = 1; tool <= 3; ++tool) {
        auto p = f.SetTool(tool, s, data);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->single);
        EXPECT_TRUE(p->_IsSuper);
        EXPECT_EQ(p->a, values[static_cast<size_t>(tool - 1)]);
    }
    EXPECT_FALSE(f.SetTool(0, s, data));
    EXPECT_FALSE(f.SetTool(4, s, data));
}

TEST(DiceInfo, MarksComeLateAndOncePerGame) {
    engine::Random::InitState(11);
    DiceGameData data;
    DiceInfo p;
    // Before the tenth piece nothing; before the 31st only a star.
    for (int i = 0; i < 2000; ++i) {
        p.SetValue(false, 1, 2, 9, 7, data);
        // The marks are numbers from 0 up, so a sum of 0 means that neither die has one.
        ASSERT_EQ(p._SuperID1 + p._SuperID2, 0);
    }
    // A multiset keeps repeats, so a mark given twice in one game would make the comparison fail.
    std::multiset<int32_t> given;
    for (int i = 0; i < 2000; ++i) {
        p.SetValue(false, 1, 2, 30, 7, data);
        if (p._SuperID1 + p._SuperID2) given.insert(p._SuperID1 + p._SuperID2);
    }
    EXPECT_EQ(given, (std::multiset<int32_t>{static_cast<int32_t>(SUPER_DICE::STAR)}));
    // The same game data is carried on, so the star is already spent and only the other three
    // marks can be added.
    for (int i = 0; i < 4000; ++i) {
        p.SetValue(true, 3, 0, 31, 7, data);
        EXPECT_EQ(p._SuperID2, 0);  // a single carries its mark on its one die
        if (p._SuperID1) given.insert(p._SuperID1);
    }
    using enum SUPER_DICE;
    EXPECT_EQ(given, (std::multiset<int32_t>{int32_t(CHEST), int32_t(STAR), int32_t(LUCKY), int32_t(REVIVE)}));
    EXPECT_EQ(data._HasStar + data._HasChest + data._HasLucy + data._HasSpRev, 4);

    // Chest and lucky need a 6 on the board, revive a 7.
    DiceGameData low;
    // With the star recorded as given, a mark in the next loop could only be one of those that
    // need a high die.
    low._HasStar = 1;
    for (int i = 0; i < 4000; ++i) {
        p.SetValue(true, 3, 0, 40, 5, low);
        EXPECT_EQ(p._SuperID1, 0);
    }
    for (int i = 0; i < 4000; ++i) p.SetValue(true, 3, 0, 40, 6, low);
    EXPECT_EQ(low._HasChest + low._HasLucy, 2);
    EXPECT_EQ(low._HasSpRev, 0);
}

TEST(DiceInfo, RotationAndSlots) {
    DiceInfo p;
    p.single = false;
    p.a = 2;
    p.b = 5;
    p._SuperID2 = 3;
    struct Slot {
        int32_t page, inA, inB, markA, markB;
    };
    // Each row is the state before a turn. The mark stays with the 5 as it changes slots, and the
    // fifth row equals the first because four turns make a full circle.
    const Slot want[] = {{1, 2, 5, 0, 3}, {2, 2, 5, 0, 3}, {1, 5, 2, 3, 0}, {2, 5, 2, 3, 0}, {1, 2, 5, 0, 3}};
    for (const Slot& w : want) {
        EXPECT_EQ(p.Page(), w.page);
        EXPECT_EQ(p.ValueInA(), w.inA);
        EXPECT_EQ(p.ValueInB(), w.inB);
        EXPECT_EQ(p.MarkInA(), w.markA);
        EXPECT_EQ(p.MarkInB(), w.markB);
        p.SetStatus();
    }
    // A single uses page 0 and leaves slot B at 0.
    DiceInfo s;
    s.single = true;
    s.a = 4;
    EXPECT_EQ(s.Page(), 0);
    EXPECT_EQ(s.ValueInA(), 4);
    EXPECT_EQ(s.ValueInB(), 0);
}
