#include <gtest/gtest.h>

#include <string>

#include "engine/Random.h"
#include "games/dice/model/DiceGame.h"

using namespace Dice;

TEST(DiceGame, PlacingScoresFaceValueAndTheBestFollows) {
    DiceGame g;
    g._Data._HigthScore = 5;
    auto r = g.Insert(0, 3, SUPER_DICE::NONE, false, 0.0f);
    EXPECT_TRUE(r._Placed && r._ScoreChanged);
    EXPECT_FALSE(r._NewBest);
    EXPECT_FALSE(r._StartChain);
    // Above the best, every change is a new best.
    EXPECT_TRUE(g.Insert(1, 4, SUPER_DICE::NONE, true, 0.0f)._NewBest);
    EXPECT_TRUE(g.Insert(2, 1, SUPER_DICE::NONE, true, 0.0f)._NewBest);
    EXPECT_EQ(g._Data._Score(), 8);
    EXPECT_EQ(g._Data._HigthScore, 8);
    // Equal to the best is no new best.
    g._Data._HigthScore = 10;
    EXPECT_FALSE(g.Insert(3, 2, SUPER_DICE::NONE, true, 0.0f)._NewBest);

    // A tool die adds nothing and starts no chain; a die already there is reported.
    r = g.Insert(3, 102, SUPER_DICE::NONE, true, 0.0f);
    EXPECT_EQ(r._Tool, 102);
    EXPECT_FALSE(r._ScoreChanged || r._StartChain);
    ASSERT_TRUE(r._Replaced);
    EXPECT_EQ(r._Replaced->_ID, 2);
    EXPECT_EQ(g._Data._Score(), 10);
    EXPECT_FALSE(g.Insert(5, 1, SUPER_DICE::NONE, true, 0.0f)._Placed);
}

TEST(DiceGame, DropPlacesThePieceOrRefusesIt) {
    engine::Random::InitState(1);
    DiceGame g;
    g._Board.SetValue(202, 3, SUPER_DICE::NONE, 0.0f);
    g.SetTool(1);  // a known single: 7
    EXPECT_TRUE(g.Drop(202, -1, false, 1.0f).empty());  // occupied
    EXPECT_TRUE(g.Drop(-999, -1, false, 1.0f).empty());  // off the board
    EXPECT_TRUE(g.HasCurrent());
    auto placed = g.Drop(0, -1, false, 1.0f);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_TRUE(placed[0]._StartChain);
    EXPECT_EQ(g._Board.TryGetValue(0)->_ID, 7);
    EXPECT_FALSE(g.HasCurrent());

    // A pair turned twice puts b under "_DiceA"; only the second die starts the chain.
    g._Factory._SingleCount = 0;
    while (g._Current(false).single) g.SetNull();
    EXPECT_TRUE(g.Drop(300, 300, false, 1.0f).empty());  // both slots on one cell
    EXPECT_TRUE(g.Drop(300, 202, false, 1.0f).empty());  // one cell taken
    EXPECT_TRUE(g.Drop(300, 505, false, 1.0f).empty());  // one slot off the board
    g._Current(false).SetStatus();
    g._Current(false).SetStatus();
    const DiceInfo pair = g._Current(false);
    placed = g.Drop(300, 301, false, 2.0f);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_FALSE(placed[0]._StartChain);
    EXPECT_TRUE(placed[1]._StartChain);
    EXPECT_EQ(g._Board.TryGetValue(300)->_ID, pair.b);
    EXPECT_EQ(g._Board.TryGetValue(301)->_ID, pair.a);
}

TEST(DiceGame, AMergeRaisesTheCollectCountAndTheScore) {
    DiceGame g;
    for (int32_t k : {0, 100}) g.Insert(k, 6, SUPER_DICE::NONE, false, 0.0f);
    g.Insert(200, 6, SUPER_DICE::NONE, true, 1.0f);
    EXPECT_EQ(g._Data._Score(), 18);
    MergeStep s = g.Loop(false, 1.1f);
    EXPECT_EQ(s._Score, 3 * 32);
    EXPECT_TRUE(s._NewBest);
    EXPECT_EQ(g._Data._CollectScore, 3);
    EXPECT_EQ(g._Data._Score(), 18 + 96);
    EXPECT_EQ(g._Board.TryGetValue(200)->_ID, 7);
    EXPECT_FALSE(g.Loop(true, 1.6f)._Merged);
}

TEST(DiceGame, EndOfTurn) {
    DiceGame g;
    for (int32_t x = 0; x < 5; ++x)
        for (int32_t y = 0; y < 5; ++y)
            g._Board.SetValue(DiceBoard::Key(x, y), 1 + (x + 2 * y) % 5, SUPER_DICE::NONE, 0.0f);
    // A full board without groups: the chain ends at once and there is no move.
    EXPECT_FALSE(g.Loop(false, 0.0f)._Merged);
    EXPECT_EQ(g.OtCheck(GAME_STATUS::NONE), DiceGame::TurnEnd::NoMove);
    EXPECT_EQ(g._Summary._EmptyGrid, 0);
    EXPECT_EQ(g.OtCheck(GAME_STATUS::DAILY), DiceGame::TurnEnd::DailyResult);
    g._Board.SetValue(404, 2, SUPER_DICE::DAILY, 0.0f);
    EXPECT_EQ(g.OtCheck(GAME_STATUS::DAILY), DiceGame::TurnEnd::NoMove);
    g._Board.RemoveKey(0);
    EXPECT_EQ(g.OtCheck(GAME_STATUS::NONE), DiceGame::TurnEnd::GoOn);
    EXPECT_EQ(g._Summary._MaxID, 5);
}

// A tool piece stays in hand until it lands: a clear of the current piece (a
// restore, a window rebuilt) brings it back, its stored value brings it back
// after a restart, and only a landing, a throw-away or a new game drops it.
TEST(DiceGame, ToolPieceStaysInHandUntilItLands) {
    DiceGame g;
    ASSERT_TRUE(g.SetTool(2));
    EXPECT_EQ(g._Data._PendingTool, 2);
    g.SetNull();
    EXPECT_TRUE(g._Current(false)._IsSuper);
    EXPECT_EQ(g._Current(false).a, 102);

    DiceGame restarted;
    restarted._Data.FromStored([&](const char* key, int32_t def) {
        for (const auto& s : g._Data.ToStored())
            if (std::string(s.key) == key) return s.value;
        return def;
    });
    EXPECT_EQ(restarted._Current(false).a, 102);
    EXPECT_TRUE(restarted._Current(false)._IsSuper);

    ASSERT_FALSE(g.Drop(0, -1, false, 0).empty());
    EXPECT_EQ(g._Data._PendingTool, 0);
    EXPECT_FALSE(g._Current(false)._IsSuper);

    for (int step = 0; step < 2; ++step) {
        ASSERT_TRUE(g.SetTool(1));
        if (step == 0)
            g.Discard();
        else
            g.ResetData();
        g.SetNull();
        EXPECT_FALSE(g._Current(false)._IsSuper) << step;
    }
}

TEST(DiceGameData, AScoreAtTheTopOfTheRangeStaysThere) {
    Dice::DiceGameData data;
    data.SetScore(INT32_MAX - 5);
    data.ScoreAdd(100);
    EXPECT_EQ(data._Score(), INT32_MAX);
}
