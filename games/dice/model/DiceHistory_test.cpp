/*
 * Checks that a board survives being written to text and read back, and that damaged or stale text
 * leaves board and game in a defined state. The first tests drive DiceHistory on a bare DiceBoard,
 * while LogCapture tells a silent outcome from one that warned. The later tests go through
 * DiceGame, where the load result also decides about score, marks and the piece in hand, and
 * through the integers that DiceGameData stores separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/model/DiceHistory.h"

using namespace Dice;
using LoadResult = DiceHistory::LoadResult;

namespace {

// Collects warnings while a test runs, with the console quiet.
class LogCapture {
public:
    // The callback holds this object's address, so a capture must stay where it was built until
    // the destructor unregisters the callback; a message arriving later would write to a dead
    // list.
    LogCapture() {
        engine::Log::SetConsoleEnabled(false);
        id_ = engine::Log::AddCallback(
            [this](const std::string& m, const std::string&, engine::LogLevel) { lines.push_back(m); });
    }
    ~LogCapture() {
        engine::Log::RemoveCallback(id_);
        engine::Log::SetConsoleEnabled(true);
    }
    std::vector<std::string> lines;

private:
    int id_;
};

// The formula gives values 1 to 6, so cell (4,4) holds 1 + 8 % 6 = 3, and all 25 dice are ordinary
// ones that can be loaded back.
DiceBoard FullBoard() {
    DiceBoard b;
    for (int32_t x = 0; x < 5; ++x)
        for (int32_t y = 0; y < 5; ++y) b.SetValue(DiceBoard::Key(x, y), 1 + (x + y) % 6, SUPER_DICE::NONE, 0.0f);
    return b;
}

}  // namespace

TEST(DiceHistory, SavesTheStoredShapeAndRestoresMarks) {
    DiceBoard b;
    b.SetValue(201, 3, SUPER_DICE::NONE, 0.0f);
    b.SetValue(202, 5, SUPER_DICE::STAR, 0.0f);
    b.SetValue(4, 7, SUPER_DICE::DAILY, 0.0f);
    DiceHistory h;
    const std::string text = h.Save(b);
    // Entries come out by ascending key although 4 was set last. DAILY is mark 5, so a 7 becomes 5
    // * 10000 + 7 = 50007; STAR is mark 2, so a 5 becomes 20005.
    EXPECT_EQ(text, R"({"keys":[4,201,202],"values":[50007,3,20005]})");

    DiceBoard back;
    DiceHistory r;
    LogCapture log;
    EXPECT_EQ(r.LoadHistory(text, 3, back, 2.0f), LoadResult::Restored);
    EXPECT_EQ(back.Dice().size(), 3u);
    for (const BoardDie& d : b.Dice()) {
        const BoardDie* got = back.TryGetValue(d._Key);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->_ID, d._ID);
        EXPECT_EQ(got->_SUPER_TYPE, d._SUPER_TYPE);
        // The drop time is not part of the text: restored dice take the time passed to
        // LoadHistory.
        EXPECT_EQ(got->_DropTime, 2.0f);
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST(DiceHistory, WhichSavesStartANewGame) {
    DiceHistory h;
    const std::string full = h.Save(FullBoard());
    struct Case {
        const char* name;
        std::string text;
        int32_t lives;
        LoadResult want;
        size_t dice;
        // A missing save and a lost game are normal outcomes and stay silent; only text of the
        // wrong form warns.
        bool logged;
    };
    const Case cases[] = {
        {"no save", "", 3, LoadResult::NewGame, 0, false},
        {"empty board is a real state", R"({"keys":[],"values":[]})", 3, LoadResult::Restored, 0, false},
        {"missing lists read as empty", "{}", 3, LoadResult::Restored, 0, false},
        {"full board with revives left", full, 1, LoadResult::Restored, 25, false},
        {"full board of a lost game", full, 0, LoadResult::NewGame, 0, false},
        {"not JSON", "{\"keys\":[1,", 3, LoadResult::NewGame, 0, true},
        {"not an object", "[201,3]", 3, LoadResult::NewGame, 0, true},
        {"lists of the wrong kind", R"({"keys":"201","values":[3]})", 3, LoadResult::NewGame, 0, true},
    };
    for (const auto& c : cases) {
        LogCapture log;
        DiceBoard b;
        DiceHistory r;
        EXPECT_EQ(r.LoadHistory(c.text, c.lives, b, 0.0f), c.want) << c.name;
        EXPECT_EQ(b.Dice().size(), c.dice) << c.name;
        EXPECT_EQ(!log.lines.empty(), c.logged) << c.name;
    }
}

TEST(DiceHistory, DropsWhatIsNoDieOfTheBoardAndKeepsTheRest) {
    // Values 0, 8 (no ordinary die), 16, 70000 and 60001 (no mark 6), keys off
    // the board, a repeated cell, a float and a surplus key.
    const std::string text =
        R"({"keys":[0,1,2,3,4,100,5,-1,999,100,101,102,103,104,200],)"
        R"("values":[0,8,16,70000,60001,2,3,3,3,4,3.5,-3,10006,40007]})";
    LogCapture log;
    DiceBoard b;
    DiceHistory r;
    EXPECT_EQ(r.LoadHistory(text, 3, b, 0.0f), LoadResult::Restored);
    // Of the 14 pairs three survive: 100 with 2, 103 with 10006 (mark 1, value 6) and 104 with
    // 40007 (mark 4, value 7). Key 5 fails because the rows of a column end at 4.
    ASSERT_EQ(b.Keys(), (std::vector<int32_t>{100, 103, 104}));
    EXPECT_EQ(b.TryGetValue(100)->_ID, 2);  // the first entry of a repeated cell wins
    EXPECT_EQ(b.TryGetValue(103)->_SUPER_TYPE, SUPER_DICE::CHEST);
    EXPECT_EQ(b.TryGetValue(104)->_SUPER_TYPE, SUPER_DICE::REVIVE);
    EXPECT_EQ(b.TryGetValue(104)->_ID, 7);
    // One line for the length mismatch and one per dropped entry.
    EXPECT_EQ(log.lines.size(), 1u + 11u);
}

TEST(DiceHistory, ReopeningRestoresNothingTwice) {
    DiceBoard b;
    b.SetValue(0, 2, SUPER_DICE::NONE, 0.0f);
    b.SetValue(1, 4, SUPER_DICE::NONE, 0.0f);
    DiceHistory h;
    const std::string text = h.Save(b);
    b.SetValue(1, 5, SUPER_DICE::NONE, 0.0f);  // changed since the save
    // Cell 1 is taken, so its saved 4 is passed over and the live 5 stays; the count of 2 shows
    // that nothing was added.
    EXPECT_EQ(h.LoadHistory(text, 3, b, 1.0f), LoadResult::Restored);
    EXPECT_EQ(b.Count(), 2);
    EXPECT_EQ(b.TryGetValue(1)->_ID, 5);
}

TEST(DiceGame, RestoreKeepsTheScoreAndABrokenSaveResetsTheGame) {
    DiceGame g;
    g._Data.SetScore(420);
    g._Data._HasStar = 1;
    g._Data._Life = 1;
    g._Factory._Index = 12;
    g._Current(false);
    EXPECT_EQ(g.LoadHistory(R"({"keys":[],"values":[]})", false, 0.0f), LoadResult::Restored);
    EXPECT_EQ(g._Data._Score(), 420);
    // The board did not change: the piece in hand stays.
    EXPECT_TRUE(g.HasCurrent());
    EXPECT_EQ(g.LoadHistory(R"({"keys":[3],"values":[2]})", false, 0.0f), LoadResult::Restored);
    EXPECT_FALSE(g.HasCurrent());  // a new piece is made from the restored board
    g._Board.Clear();

    LogCapture log;
    EXPECT_EQ(g.LoadHistory("garbage", false, 0.0f), LoadResult::NewGame);
    EXPECT_FALSE(log.lines.empty());
    // The running score goes, the best of 420 outlives the reset, and the lives go from 1 back to
    // 3.
    EXPECT_EQ(g._Data._Score(), 0);
    EXPECT_EQ(g._Data._HigthScore, 420);
    EXPECT_EQ(g._Data._HasStar, 0);
    EXPECT_EQ(g._Data._Life, 3);
    EXPECT_EQ(g._Factory._Index, 0);
    EXPECT_EQ(g._Factory._SingleCount, 1);

    // During the first tutorial nothing is saved, read or reset.
    g._Board.SetValue(0, 1, SUPER_DICE::NONE, 0.0f);
    g._Data.SetScore(9);
    EXPECT_FALSE(g.Save(true));
    EXPECT_EQ(g.LoadHistory("garbage", true, 0.0f), LoadResult::Skipped);
    EXPECT_EQ(g._Data._Score(), 9);
    EXPECT_EQ(*g.Save(false), R"({"keys":[0],"values":[1]})");
}

// Values go out through ToStored and back through FromStored with a map as the store, so a key
// spelled differently on the two sides would show up as a default value.
TEST(DiceGameData, StoredIntsRoundTrip) {
    DiceGameData d;
    d.SetScore(77);
    d._HigthScore = 900;
    d._Life = 2;
    d._ShuffleCount = 10;
    d._ShuffleBuy = 1;
    d._HasLucy = 1;
    d._PendingTool = 3;
    std::map<std::string, int32_t> store;
    for (const auto& s : d.ToStored()) store[s.key] = s.value;
    EXPECT_EQ(store.size(), 10u);
    EXPECT_EQ(store["_DiceScore"], 77);
    // Stored keys differ from member names: _HigthScore is kept as _MaxScore and _Life as
    // _FreeRevive, so renaming a member must not change its key.
    EXPECT_EQ(store["_MaxScore"], 900);
    EXPECT_EQ(store["_FreeRevive"], 2);

    DiceGameData back;
    back.FromStored([&](const char* key, int32_t def) {
        auto it = store.find(key);
        return it == store.end() ? def : it->second;
    });
    EXPECT_EQ(back._Score(), 77);
    EXPECT_EQ(back._HigthScore, 900);
    EXPECT_EQ(back._Life, 2);
    EXPECT_EQ(back._ShuffleCount, 10);
    EXPECT_EQ(back._ShuffleBuy, 1);
    EXPECT_EQ(back._HasLucy, 1);
    EXPECT_EQ(back._PendingTool, 3);

    DiceGameData fresh;
    // A store that knows no key hands back the defaults, here 3 lives and 5 shuffles.
    fresh.FromStored([](const char*, int32_t def) { return def; });
    EXPECT_EQ(fresh._Life, 3);
    EXPECT_EQ(fresh._ShuffleCount, 5);
}
