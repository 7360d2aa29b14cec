/*
 * Builds small boards, taps tiles by key and checks what the model answers: statuses, the
 * selection, the order lists and the callbacks. The fixture's Load fills the board, then sets
 * faces and hooks the event counters, so it comes before T, which needs the tile to exist. Keys
 * read as layer * 10000 + x * 100 + y: 10504 is layer 1, column 5, row 4. The last test works on
 * level resources instead of a handmade board.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "games/mahjong/model/Hnits.h"
#include "games/mahjong/model/MahjongData.h"
#include "games/mahjong/model/TestLevel.h"

using namespace Mahjong;

namespace {

// These are the values _SubID holds; RandomGame::IsAdd compares against the same 10 and 1.
constexpr int32_t A = 10;  // aligned
constexpr int32_t S = 1;   // shifted

// Counters rather than flags, so a win or a no-move offer reported twice fails a test that expects
// 1.
struct Events {
    std::vector<std::pair<int32_t, int32_t>> pengs;
    int noMoves = 0, wins = 0, errors = 0;
    // The lambdas keep a pointer to this object, so it must stay in place for as long as the board
    // can fire events.
    void Hook(MahjongData& d) {
        d._OnPeng = [this](int32_t a, int32_t b) { pengs.emplace_back(a, b); };
        d._OnNoMove = [this] { ++noMoves; };
        d._OnWin = [this] { ++wins; };
        d._OnGameError = [this] { ++errors; };
    }
};

class Board : public ::testing::Test {
protected:
    // The console switch is shared by the whole process, which is why TearDown turns it back on
    // for later tests.
    void SetUp() override { engine::Log::SetConsoleEnabled(false); }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }
    // Loads the level and gives faces by key.
    void Load(const TestLevel& level, std::vector<std::pair<int32_t, int32_t>> faces = {}) {
        level.Load(data);
        // The result of FindKey is used unchecked: a face given for a key that the level lacks
        // would dereference null.
        for (auto& [key, face] : faces) data.FindKey(key)->SetID(face);
        events.Hook(data);
    }
    MahjongTile& T(int32_t key) { return *data.FindKey(key); }
    MahjongData data;
    Events events;
};

}  // namespace

// A tile is two rows tall, so a neighbour counts when its row differs by at most 1: for row 5 that
// is 4 to 6, not 3 or 7. One tile above is enough to block. On the same layer it takes a neighbour
// on both sides, each with the target's own alignment.
TEST_F(Board, FreeTileRule) {
    struct Case {
        const char* what;
        TestLevel::Tile target;
        std::vector<TestLevel::Tile> others;
        // The expected answer. An aligned target is also covered by a shifted tile one column
        // left, a shifted target by an aligned tile one column right; the mirrored placements do
        // not reach it.
        bool blocked;
    } cases[] = {
        {"alone", {0, 5, 5, A}, {}, false},
        {"a tile right above", {0, 5, 5, A}, {{1, 5, 5, A}}, true},
        {"above, one row up", {0, 5, 5, A}, {{1, 5, 4, S}}, true},
        {"above, one row down", {0, 5, 5, A}, {{1, 5, 6, A}}, true},
        {"above, two rows away", {0, 5, 5, A}, {{1, 5, 3, A}, {1, 5, 7, A}}, false},
        {"shifted above on the left", {0, 5, 5, A}, {{1, 4, 6, S}}, true},
        {"shifted above on the right", {0, 5, 5, A}, {{1, 6, 5, S}}, false},
        {"aligned above on the left", {0, 5, 5, A}, {{1, 4, 5, A}}, false},
        {"shifted: aligned above on the right", {0, 5, 5, S}, {{1, 6, 4, A}}, true},
        {"shifted: aligned above on the left", {0, 5, 5, S}, {{1, 4, 5, A}}, false},
        {"shifted: shifted above on the right", {0, 5, 5, S}, {{1, 6, 5, S}}, false},
        {"left neighbour only", {0, 5, 5, A}, {{0, 4, 5, A}}, false},
        {"right neighbour only", {0, 5, 5, A}, {{0, 6, 6, A}}, false},
        {"both sides", {0, 5, 5, A}, {{0, 4, 4, A}, {0, 6, 6, A}}, true},
        {"shifted, both sides", {0, 5, 5, S}, {{0, 4, 6, S}, {0, 6, 5, S}}, true},
        {"other alignment on the right", {0, 5, 5, A}, {{0, 4, 5, A}, {0, 6, 5, S}}, false},
        {"other alignment on both sides", {0, 5, 5, A}, {{0, 4, 5, S}, {0, 6, 5, S}}, false},
        {"sides two rows away", {0, 5, 5, A}, {{0, 4, 3, A}, {0, 6, 7, A}}, false},
        // Row -1 of a layer is not row 15 of the layer below, row 16 not row 0 above.
        {"row 0 looks at no row -1", {0, 5, 0, A}, {{0, 5, 15, A}}, false},
        {"row 15 looks at no row 16", {0, 5, 15, A}, {{2, 5, 0, A}}, false},
        {"row 0 sides", {1, 5, 0, A}, {{0, 4, 15, A}, {0, 6, 15, A}}, false},
        {"column 0 edge", {0, 0, 5, A}, {{0, 1, 5, A}}, false},
    };
    for (const Case& c : cases) {
        TestLevel level;
        level.Add(c.target.layer, c.target.x, c.target.y, c.target.value);
        for (auto& o : c.others) level.Add(o.layer, o.x, o.y, o.value);
        // Loading again replaces the previous case's board, so the cases do not affect one
        // another.
        Load(level);
        MahjongTile& t = T(GameData::Key(c.target.layer, c.target.x, c.target.y));
        EXPECT_EQ(data._IsOcclude(t), c.blocked) << c.what;
        // Nothing recomputes the status between the load and this line, so it also proves that
        // loading leaves statuses in step with the rule.
        EXPECT_EQ(t._STATUS(), c.blocked ? MAHJONG_STATUS::GRAY : MAHJONG_STATUS::NONE) << c.what;
    }
}

TEST_F(Board, RelationListsEveryNeighbourThatCouldHold) {
    TestLevel level;
    level.Add(0, 5, 5, A).Add(1, 5, 4, A).Add(1, 4, 6, S).Add(1, 6, 5, A).Add(0, 4, 4, A).Add(0, 6, 6, A).Add(0, 6, 3, A);
    Load(level);
    // The order is part of the check: tiles above first, then the left and the right side. 10605
    // is missing because an aligned tile one column right does not reach an aligned target, and
    // 603 because it lies two rows away.
    EXPECT_EQ(data.Relation(T(505)), (std::vector<int32_t>{10504, 10406, 404, 606}));
    // A shifted tile: the aligned tile above on its right holds it.
    level = TestLevel();
    // 405 is listed although a left neighbour alone would not block; 10405 is aligned on the left
    // and does not touch the shifted target.
    level.Add(0, 5, 5, S).Add(1, 6, 6, A).Add(1, 4, 5, A).Add(0, 4, 5, S);
    Load(level);
    EXPECT_EQ(data.Relation(T(505)), (std::vector<int32_t>{10606, 405}));
}

TEST_F(Board, PlacementOrderDrawsAShiftedTileOverItsUpperRight) {
    TestLevel level;
    // Column 0: a shifted tile at row 6; column 1: tiles at rows 0, 2 and 4.
    level.Add(0, 0, 6, S).Add(0, 1, 0, A).Add(0, 1, 2, A).Add(0, 1, 4, A).Add(0, 0, 0, A).Add(1, 3, 3, A);
    Load(level);
    std::vector<int32_t> queen;
    for (auto& t : data._Queen) queen.push_back(t._Key);
    // The shifted tile is requested before the column it pulls in.
    EXPECT_EQ(queen, (std::vector<int32_t>{0, 6, 100, 102, 104, 10303}));
    // Tile 6 reaches half a tile into column 1, so 100, 102 and 104 are drawn before it, although
    // _Queen has it ahead of them.
    EXPECT_EQ(data._DrawOrder[0], (std::vector<int32_t>{0, 100, 102, 104, 6}));
    EXPECT_EQ(data._DrawOrder[1], (std::vector<int32_t>{10303}));
    EXPECT_EQ(T(6)._SubID, S);
    // While this flag is set, a second SetValue on the tile is refused.
    EXPECT_TRUE(T(6)._Refresh);
}

TEST_F(Board, TapsSelectDeselectShakeAndMoveTheSelection) {
    TestLevel level;
    // Columns two apart are not side neighbours, so the one blocked tile is 800, lying under
    // 10800.
    level.Add(0, 0, 0).Add(0, 2, 0).Add(0, 4, 0).Add(0, 6, 0).Add(0, 8, 0).Add(1, 8, 0);
    Load(level, {{0, 1}, {200, 2}, {400, 3}, {600, 1}, {800, 2}, {10800, 3}});

    EXPECT_EQ(data._ClickMahjong(0)._Kind, MahjongTap::Kind::SELECT);
    EXPECT_EQ(data._Select, &T(0));
    EXPECT_EQ(data._ClickMahjong(0)._Kind, MahjongTap::Kind::DESELECT);
    EXPECT_EQ(data._Select, nullptr);
    EXPECT_EQ(T(0)._STATUS(), MAHJONG_STATUS::NONE);

    // A blocked tile shakes with what holds it and is never selected.
    MahjongTap shake = data._ClickMahjong(800);
    EXPECT_EQ(shake._Kind, MahjongTap::Kind::SHAKE);
    EXPECT_EQ(shake._Relations, (std::vector<int32_t>{10800}));
    EXPECT_EQ(data._Select, nullptr);
    EXPECT_EQ(T(800)._STATUS(), MAHJONG_STATUS::GRAY);

    // A different face moves the selection; a hinted tile goes back to its hint.
    T(200).SetHint(true);
    // The tap turns HINT into SELECT and leaves HINT in _OLD_STATUS, which is what SelectNull
    // reads to bring the hint back.
    data._ClickMahjong(200);
    data._ClickMahjong(400);
    EXPECT_EQ(T(200)._STATUS(), MAHJONG_STATUS::HINT);
    EXPECT_EQ(T(400)._STATUS(), MAHJONG_STATUS::SELECT);
    EXPECT_EQ(data._Select, &T(400));

    // Hinted while selected, then tapped again: deselected, the hint stays.
    T(400).SetHint(true);
    // _Select still points at 400 while its status is already HINT. SelectNull does nothing unless
    // the status is SELECT, so the hint survives.
    data._ClickMahjong(400);
    EXPECT_EQ(data._Select, nullptr);
    EXPECT_EQ(T(400)._STATUS(), MAHJONG_STATUS::HINT);

    // Equal faces match: both removed, the pair reported tapped tile first.
    data._ClickMahjong(0);
    // The answer is SELECT even when the tap completes a match; the match itself shows up through
    // _OnPeng.
    EXPECT_EQ(data._ClickMahjong(600)._Kind, MahjongTap::Kind::SELECT);
    EXPECT_EQ(T(0)._STATUS(), MAHJONG_STATUS::HIDE);
    EXPECT_EQ(T(600)._STATUS(), MAHJONG_STATUS::HIDE);
    EXPECT_EQ(events.pengs, (std::vector<std::pair<int32_t, int32_t>>{{600, 0}}));
    // GetID gives the alignment code of a cell, not a face, and reads 0 once the tile is removed.
    EXPECT_EQ(data.GetID(0, 0, 0), 0);
    EXPECT_EQ(data._Select, nullptr);
    EXPECT_EQ(data._ClickMahjong(0)._Kind, MahjongTap::Kind::NOTHING);
    // A key with no tile is ignored in the same way as a removed tile.
    EXPECT_EQ(data._ClickMahjong(9999)._Kind, MahjongTap::Kind::NOTHING);
}

// After the first pair 400 and 600 still match, and after the second the board is empty. Neither
// state may count as having no move.
TEST_F(Board, LastPairWinsAndOffersNothing) {
    TestLevel level;
    level.Add(0, 0, 0).Add(0, 2, 0).Add(0, 4, 0).Add(0, 6, 0);
    Load(level, {{0, 1}, {200, 1}, {400, 2}, {600, 2}});
    data._ClickMahjong(0);
    data._ClickMahjong(200);
    EXPECT_FALSE(data._Win);
    data._ClickMahjong(400);
    data._ClickMahjong(600);
    EXPECT_TRUE(data._Win);
    EXPECT_EQ(events.wins, 1);
    EXPECT_EQ(events.noMoves, 0);
}

TEST_F(Board, ARemovalThatLeavesNoFreePairOffersAShuffleOnce) {
    TestLevel level;
    level.Add(0, 0, 0).Add(0, 2, 0).Add(0, 4, 0).Add(0, 6, 0);
    // Once the two tiles with face 1 are gone, faces 2 and 3 remain: both free, but no pair.
    Load(level, {{0, 1}, {200, 1}, {400, 2}, {600, 3}});
    data._ClickMahjong(0);
    data._ClickMahjong(200);
    EXPECT_EQ(events.noMoves, 1);
    EXPECT_FALSE(data._Win);
}

TEST_F(Board, TheLastTwoStackedTilesGoTogetherWhateverTheirFaces) {
    TestLevel level;
    level.Add(0, 3, 3).Add(1, 3, 3);
    Load(level, {{303, 5}, {10303, 9}});
    EXPECT_EQ(T(303)._STATUS(), MAHJONG_STATUS::GRAY);
    // A single tap ends the level: the lower tile could never be freed by a normal match, as its
    // only partner lies on top of it.
    data._ClickMahjong(10303);
    EXPECT_EQ(T(303)._STATUS(), MAHJONG_STATUS::HIDE);
    EXPECT_EQ(T(10303)._STATUS(), MAHJONG_STATUS::HIDE);
    // The lower tile is reported first here, although the upper one was tapped; a normal match
    // reports the tapped tile first.
    EXPECT_EQ(events.pengs, (std::vector<std::pair<int32_t, int32_t>>{{303, 10303}}));
    EXPECT_TRUE(data._Win);
    EXPECT_EQ(events.wins, 1);
}

TEST_F(Board, OneTileLeftEndsTheLevelWithAnError) {
    TestLevel level;
    level.Add(0, 0, 0).Add(0, 2, 0).Add(0, 4, 0);
    Load(level, {{0, 1}, {200, 1}, {400, 2}});
    data._ClickMahjong(0);
    data._ClickMahjong(200);
    data._ClickMahjong(400);
    // The count covers both the removal that leaves 400 alone and the tap on it, so the error must
    // be raised once, not at both moments.
    EXPECT_EQ(events.errors, 1);
    EXPECT_EQ(data._Select, nullptr);
    EXPECT_FALSE(data._Win);
}

TEST_F(Board, ResetAndLevelResources) {
    engine::Resources::SetRoot(PP_ASSETS_DIR);
    // A level that does not exist is refused and leaves the tile count at 0.
    EXPECT_FALSE(data.SetIndex(GAME_STATUS::NORMAL, 999999));
    EXPECT_EQ(data._gameData._Number, 0);
    EXPECT_EQ(MahjongData::LevelPath(GAME_STATUS::DAILY, 12), "cfg/DailyLevels/12");
    // A mode value without a level folder gives an empty path.
    EXPECT_EQ(MahjongData::LevelPath(static_cast<GAME_STATUS>(7), 1), "");
    ASSERT_TRUE(data.SetIndex(GAME_STATUS::GUIDE, 1));
    EXPECT_GT(data._gameData._Number, 0);
    data.Place();
    // The count taken from the level data must agree with the number of tiles actually placed.
    EXPECT_EQ(static_cast<int32_t>(data._Queen.size()), data._gameData._Number);
    data.ResetGame();
    EXPECT_TRUE(data._Queen.empty());
    EXPECT_EQ(data.FindKey(0), nullptr);
}
