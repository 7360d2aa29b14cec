/*
 * Checks the shape tables, the stored form of a piece and the lottery weights. Most tests create
 * pieces by number and read them through the base class, so a shape that is added or renumbered
 * has to agree with the tables here. Positions are compared after the steps have been added up
 * from the anchor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "games/blocks/model/ElsBoard.h"
#include "games/blocks/model/ElsGroupBase.h"
#include "games/blocks/model/Zfx010x111x010.h"
#include "games/blocks/model/Zfx_100x111x001.h"

namespace {

// Adds up the steps, each of which is relative to the cell before it and not to the anchor. The
// result holds positions relative to the anchor at (0, 0), in the order of the walk.
std::vector<std::pair<int32_t, int32_t>> Cells(const ElsRotation& steps) {
    std::vector<std::pair<int32_t, int32_t>> out;
    int32_t x = 0, y = 0;
    for (const ElsStep& s : steps) {
        x += s.dx;
        y += s.dy;
        out.emplace_back(x, y);
    }
    return out;
}

}  // namespace

TEST(ElsGroupBase, EveryShapeHasItsCellsAndRotations) {
    // shape number -> cells, rotations
    const std::pair<int32_t, int32_t> want[ElsGroupBase::Zfx_Max] = {
        {1, 1}, {2, 2}, {3, 4}, {3, 2}, {4, 2}, {5, 2}, {4, 4}, {4, 4}, {4, 1}, {5, 4},
        {5, 4}, {4, 2}, {4, 2}, {9, 1}, {4, 4}, {5, 4}, {5, 4}, {5, 4}, {5, 4}, {5, 1},
    };
    for (int32_t type = 0; type < ElsGroupBase::Zfx_Max; ++type) {
        auto piece = ElsGroupBase::Create(type);
        ASSERT_TRUE(piece) << type;
        EXPECT_EQ(piece->_PoolType(), type);
        EXPECT_EQ(piece->RotationCount(), want[type].second) << type;
        EXPECT_EQ(piece->_RotateIndex, 0) << type;
        for (const ElsRotation& r : piece->_AllOffset()) {
            // Stops the test on a wrong length, since r[0] is read next. The first step must be
            // (0, 0), so that the anchor is itself a cell of the piece.
            ASSERT_EQ(static_cast<int32_t>(r.size()), want[type].first) << type;
            EXPECT_EQ(r[0].dx, 0);
            EXPECT_EQ(r[0].dy, 0);
            auto cells = Cells(r);
            // The set drops duplicates, so it is smaller than the list when a walk steps onto a
            // cell twice. Such a piece would cover fewer cells than its step count says.
            EXPECT_EQ(std::set(cells.begin(), cells.end()).size(), cells.size()) << "revisits a cell: " << type;
        }
    }
    EXPECT_EQ(ElsGroupBase::Create(20), nullptr);
    EXPECT_EQ(ElsGroupBase::Create(-1), nullptr);
}

TEST(ElsGroupBase, MirroredCornerIsTheCornerRotatedOneOn) {
    auto a = ElsGroupBase::Create(9), b = ElsGroupBase::Create(10);
    // Shape 10 in rotation k equals shape 9 in rotation k + 1, and the modulo pairs rotation 3
    // with rotation 0. The vectors are compared, so the order of the cells has to match too.
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(Cells(b->_AllOffset()[k]), Cells(a->_AllOffset()[(k + 1) % 4])) << k;
}

TEST(ElsGroupBase, AnchorsThatAreNotCorners) {
    ElsBoard board;
    Zfx010x111x010 plus;
    // On an empty board only the edges can refuse a piece. The limits show that the plus has its
    // anchor at the left arm: it reaches two columns to the right and one row to either side.
    for (int32_t x = 0; x < 10; ++x)
        for (int32_t y = 0; y < 10; ++y)
            EXPECT_EQ(plus.Confirm(board, x, y), x <= 7 && y >= 1 && y <= 8) << x << "," << y;
    Zfx_100x111x001 z;
    // In this rotation the piece extends two columns to the left of its anchor, so X = 1 fails and
    // X = 2 fits. It also reaches two rows further in Y, which is why Y = 8 fails.
    z._RotateIndex = 1;
    EXPECT_FALSE(z.Confirm(board, 1, 0));
    EXPECT_TRUE(z.Confirm(board, 2, 0));
    EXPECT_FALSE(z.Confirm(board, 2, 8));
}

TEST(ElsGroupBase, StoredValueHoldsColourAndShape) {
    auto t = ElsGroupBase::Create(14);
    t->_ColorIndex = 3;
    // 3 * 256 + 14 + 1 = 783. The added one means that even shape 0 in colour 0 is stored as 1, so
    // the value 0 never stands for a piece.
    EXPECT_EQ(t->GetOnlyKey(), 783);
    EXPECT_EQ(ElsGroupBase::GetPoolType(783), 14);
    EXPECT_EQ(ElsGroupBase::GetColorIndex(783), 3);
    auto one = ElsGroupBase::Create(0);
    EXPECT_EQ(one->GetOnlyKey(), 1);
    EXPECT_EQ(ElsGroupBase::GetPoolType(8 * 256 + 20), 19);
}

TEST(ElsGroupBase, RandomRotateCoversEveryRotation) {
    // The fixed seed makes the draws repeatable. With at most four rotations, 200 draws are ample
    // to meet each of them.
    engine::Random::InitState(7);
    for (int32_t type = 0; type < ElsGroupBase::Zfx_Max; ++type) {
        auto p = ElsGroupBase::Create(type);
        std::set<int32_t> seen;
        for (int32_t i = 0; i < 200; ++i) {
            p->RandomRotate();
            seen.insert(p->_RotateIndex);
        }
        EXPECT_EQ(static_cast<int32_t>(seen.size()), p->RotationCount()) << type;
        EXPECT_EQ(*seen.begin(), 0);
    }
}

TEST(ElsGroupBase, WeightsSwitchAtTheirScores) {
    struct Case {
        int32_t type, score, weight;
    };
    // Most shapes appear in pairs just below and exactly at the score where their weight changes,
    // which pins down the comparison used. Shape 9 is tested at 2000 and 2001 because its limit
    // still belongs to the lower weight. The 37 is 37.5 truncated.
    const Case cases[] = {
        {0, 999, 0},     {0, 1000, 50},     {1, 0, 100},       {2, 0, 600},       {3, 9999, 300},
        {3, 10000, 100}, {4, 7999, 300},    {4, 8000, 100},    {5, 4999, 300},    {5, 5000, 50},
        {6, 2999, 0},    {6, 3000, 200},    {7, 3000, 200},    {8, 4999, 75},     {8, 5000, 37},
        {9, 2000, 0},    {9, 2001, 100},    {10, 0, 100},      {11, 14999, 0},    {11, 15000, 100},
        {12, 15000, 100}, {13, 5999, 75},   {13, 6000, 37},    {14, 10999, 0},    {14, 11000, 200},
        {15, 19999, 0},  {15, 20000, 200},  {16, 24999, 0},    {16, 25000, 200},  {17, 29999, 0},
        {17, 30000, 200}, {18, 30000, 200}, {19, 34999, 0},    {19, 35000, 50},   {20, 0, 1},
        {-1, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ElsGroupBase::RandomValue(c.type, 20, c.score), c.weight) << c.type << " at " << c.score;

    auto total = [](int32_t s) {
        int32_t sum = 0;
        for (int32_t t = 0; t < ElsGroupBase::Zfx_Max; ++t) sum += ElsGroupBase::RandomValue(t, 20, s);
        return sum;
    };
    EXPECT_EQ(total(0), 1850);
    // At 35000 the last shape, 19, joins in. No limit lies above that score, so the total stays
    // the same from there on.
    EXPECT_EQ(total(35000), 2924);
    EXPECT_EQ(total(1000000), 2924);
}
