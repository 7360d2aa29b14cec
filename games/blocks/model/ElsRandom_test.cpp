/*
 * Checks the piece lottery, the pool behind it and the game counts that alter its score. Fixed
 * seeds make the draws repeatable, and the fixture gives each test its own pool. Av7Day's counts
 * are static, so they are cleared around each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "games/blocks/model/Av7Day.h"
#include "games/blocks/model/ElsGroupBase.h"
#include "games/blocks/model/ElsGroupPool.h"
#include "games/blocks/model/ElsRandom.h"

namespace {

// Every test starts with nothing counted.
class ElsRandomTest : public ::testing::Test {
protected:
    void SetUp() override { Av7Day::AvData(0, "", 0, ""); }
    // Clearing again here keeps counts from reaching tests outside this fixture, which share the
    // same static values.
    void TearDown() override { Av7Day::AvData(0, "", 0, ""); }
    ElsGroupPool pool;
    ElsRandom random{pool};
};

}  // namespace

TEST_F(ElsRandomTest, DrawsShapeThenColourThenRotation) {
    for (uint64_t seed : {1u, 2u, 99u}) {
        engine::Random::InitState(seed);
        ElsGroupBase* p = random.Random(2500);
        // Replay the same draws by hand.
        engine::Random::InitState(seed);
        // The list is rebuilt from the unhalved score 2500, so the comparison also shows that a
        // count of 0 does not halve it.
        std::vector<int32_t> list;
        for (int32_t t = 0; t < 20; ++t) list.insert(list.end(), ElsGroupBase::RandomValue(t, 20, 2500), t);
        ASSERT_EQ(random._RandomList, list);
        const int32_t type = list[engine::Random::Range(0, static_cast<int32_t>(list.size()))];
        const int32_t color = engine::Random::Range(0, 9);
        EXPECT_EQ(p->_PoolType(), type);
        EXPECT_EQ(p->_ColorIndex, color);
        // This Range call is the third draw of the replay, so it must stay after those for shape
        // and colour.
        EXPECT_EQ(p->_RotateIndex, engine::Random::Range(0, p->RotationCount()));
        // The piece goes back idle, so a later seed that draws the same shape can get this object
        // with its old colour and rotation, which the draw must replace.
        pool.Put(p);
    }
}

TEST_F(ElsRandomTest, EarlyScoresDrawOnlySimpleShapes) {
    engine::Random::InitState(5);
    std::set<int32_t> seen, colors;
    for (int32_t i = 0; i < 3000; ++i) {
        ElsGroupBase* p = random.Random(0);
        seen.insert(p->_PoolType());
        colors.insert(p->_ColorIndex);
        pool.Put(p);
    }
    // Of the twenty shape numbers, just these eight turn up at score 0.
    EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3, 4, 5, 8, 10, 13}));
    EXPECT_EQ(colors.size(), 9u);
    // Each draw rebuilds the list, so this is the size left by the last one: the sum of the
    // positive weights at score 0.
    EXPECT_EQ(random._RandomList.size(), 1850u);
}

TEST_F(ElsRandomTest, FixedDrawsKeepTheRotation) {
    engine::Random::InitState(3);
    ElsGroupBase* t = random.Get(14);
    // Set by hand because Get draws a colour but no rotation; the 2 must survive the trip through
    // the pool.
    t->_RotateIndex = 2;
    pool.Put(t);
    ElsGroupBase* again = random.Get(14);
    // It was the sole idle piece of shape 14, so the pool returns the same object.
    EXPECT_EQ(again, t);
    EXPECT_EQ(again->_RotateIndex, 2);
    EXPECT_EQ(random.GetOne()->_PoolType(), 0);
    // 20 is one past the last shape, and the pool's nullptr is passed on before a colour is drawn.
    EXPECT_EQ(random.Get(20), nullptr);
    // A second return of an idle piece does not queue it twice.
    pool.Put(again);
    pool.Put(again);
    EXPECT_EQ(pool.IdleCount(14), 1);
}

TEST_F(ElsRandomTest, EverySeventhCountedGameDrawsWithHalfTheScore) {
    for (int32_t game = 1; game <= 6; ++game) {
        // Each score is accepted and moves the count on by one; counts 1 to 6 leave the lottery's
        // score whole.
        EXPECT_TRUE(Av7Day::AvScore(100 * game, 0));
        EXPECT_EQ(Av7Day::FackScore(9999), 9999) << game;
    }
    // Not counted: no score, or a protected score carried over.
    EXPECT_FALSE(Av7Day::AvScore(0, 0));
    EXPECT_FALSE(Av7Day::AvScore(500, 1200));
    EXPECT_EQ(Av7Day::_ToolsNum, 6);
    EXPECT_TRUE(Av7Day::AvScore(700, 0));
    // The seventh counted game halves the score in whole numbers: 9999 / 2 gives 4999.
    EXPECT_EQ(Av7Day::FackScore(9999), 4999);
    EXPECT_EQ(Av7Day::FackScore(0), 0);
    // The ring: the 7th score lands on index 0.
    EXPECT_EQ(Av7Day::ToText(Av7Day::_ToolsScore7Day), "[700,100,200,300,400,500,600]");
    EXPECT_TRUE(Av7Day::AvScore(800, 0));
    // The count is now 8, so the full score applies again.
    EXPECT_EQ(Av7Day::FackScore(9999), 9999);
}

TEST_F(ElsRandomTest, StoredCountsAreReadSafely) {
    // The malformed texts below log warnings on purpose; the callback counts them while the
    // console stays quiet.
    engine::Log::SetConsoleEnabled(false);
    int32_t warnings = 0;
    const int id = engine::Log::AddCallback([&](const std::string&, const std::string&, engine::LogLevel level) {
        if (level >= engine::LogLevel::Warning) ++warnings;
    });
    struct Case {
        const char* text;
        std::array<int32_t, 7> want;
        int32_t warnings;
    };
    // A short list is filled up with 0, a long one keeps its first seven numbers, and a wrong
    // entry becomes 0 in its place. Text that is no complete array gives all zeros. Each fault
    // costs one warning.
    const Case cases[] = {
        {"", {}, 0},
        {"[1,2,3,4,5,6,7]", {1, 2, 3, 4, 5, 6, 7}, 0},
        {"[1,2,3]", {1, 2, 3, 0, 0, 0, 0}, 1},
        {"[1,2,3,4,5,6,7,8]", {1, 2, 3, 4, 5, 6, 7}, 1},
        {"[1,\"x\",3,4,5,6,7]", {1, 0, 3, 4, 5, 6, 7}, 1},
        {"{\"target\":[1]}", {}, 1},
        {"[1,2", {}, 1},
    };
    for (const Case& c : cases) {
        // Reset per case, so each expected number stands for one load alone.
        warnings = 0;
        Av7Day::AvData(14, c.text, 3, "[9,9,9,9,9,9,9]");
        EXPECT_EQ(Av7Day::_ToolsScore7Day, c.want) << c.text;
        EXPECT_EQ(warnings, c.warnings) << c.text;
        EXPECT_EQ(Av7Day::_ClassicScore7Day[6], 9);
        EXPECT_EQ(Av7Day::_ToolsNum, 14);
    }
    // A broken short ring still takes the next score.
    Av7Day::AvData(0, "[1]", 0, "");
    // Seven scores go once round the ring, so they also reach the places that the one-entry text
    // did not supply.
    for (int32_t i = 0; i < 7; ++i) EXPECT_TRUE(Av7Day::AvScore(10, 0));
    warnings = 0;
    // A negative stored count is read as 0 with one warning, and counting goes on from there.
    Av7Day::AvData(-3, "", 0, "");
    EXPECT_EQ(Av7Day::_ToolsNum, 0);
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(Av7Day::AvScore(10, 0));
    // The callback holds a reference to the local warnings, so it must be removed before the test
    // returns.
    engine::Log::RemoveCallback(id);
    engine::Log::SetConsoleEnabled(true);
}
