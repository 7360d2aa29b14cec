#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/DiceDaily.h"

using Dice::DiceDaily;

namespace {
struct Quiet {
    Quiet() { engine::Log::SetConsoleEnabled(false); }
    ~Quiet() {
        engine::Log::SetConsoleEnabled(true);
        DiceDaily::Clear();
        DiceDaily::KeyIDSource() = nullptr;
    }
};
}  // namespace

// The day's line is the key's remainder by 356; with no calendar the key is 0.
TEST(DiceDaily, TheDayKeyPicksTheLine) {
    Quiet q;
    struct Case {
        int32_t key, line;
    };
    for (const Case c : {Case{0, 0}, Case{356, 0}, Case{357, 1}, Case{20261227, 20261227 % 356}, Case{355, 355},
                         Case{-5, 0}})
        EXPECT_EQ(DiceDaily::Index(c.key), c.line) << c.key;
    EXPECT_EQ(DiceDaily::_KeyID(), 0);
    DiceDaily::KeyIDSource() = [] { return 20260101; };
    EXPECT_EQ(DiceDaily::_KeyID(), 20260101);
}

// Only dice of 1 to 7 on board cells are placed, with the daily mark, on free
// cells; everything else is dropped with a log line.
TEST(DiceDaily, LayoutPlacesOnlyDiceOfTheBoard) {
    Quiet q;
    struct Case {
        const char* line;
        std::vector<std::pair<int32_t, int32_t>> want;
    };
    const Case cases[] = {
        {R"({"target":[3201,1000,7404]})", {{201, 3}, {0, 1}, {404, 7}}},
        {R"({"target":[8201,201,15000,16000,3205,3500,-3201,"x",2.5]})", {}},
        {R"({"target":[]})", {}},
        {R"({"other":[3201]})", {}},
        {"not json", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(DiceDaily::Layout(c.line), c.want) << c.line;

    DiceDaily::_Dailys = {R"({"target":[3201,5000,2201]})"};
    Dice::DiceGame g;
    g._Board.SetValue(0, 6, Dice::SUPER_DICE::NONE, 0);
    EXPECT_EQ(DiceDaily::SetDaily(g, 1.0f), 1);
    ASSERT_TRUE(g._Board.TryGetValue(201));
    EXPECT_EQ(g._Board.TryGetValue(201)->_ID, 3);
    EXPECT_EQ(g._Board.TryGetValue(201)->_SUPER_TYPE, Dice::SUPER_DICE::DAILY);
    EXPECT_EQ(g._Board.TryGetValue(0)->_ID, 6);  // an occupied cell keeps its die
    EXPECT_EQ(g._Data._Score(), 0);
}

// A file too short for the day's line gives no layout, and no crash.
TEST(DiceDaily, ShortFileGivesNoLayout) {
    Quiet q;
    DiceDaily::_Dailys = {R"({"target":[3201]})", R"({"target":[3202]})"};
    DiceDaily::KeyIDSource() = [] { return 300; };
    Dice::DiceGame g;
    EXPECT_EQ(DiceDaily::SetDaily(g, 0), 0);
    EXPECT_EQ(g._Board.Count(), 0);
    DiceDaily::KeyIDSource() = [] { return 357; };
    EXPECT_EQ(DiceDaily::SetDaily(g, 0), 1);
    EXPECT_TRUE(g._Board.ContainsKey(202));
}

// The shipped file covers every day with clean layouts (the generator in
// tools/levels checks that each one can be cleared).
TEST(DiceDaily, ShippedFileHasALayoutForEveryDay) {
    Quiet q;
    engine::Resources::SetRoot(PP_ASSETS_DIR);
    ASSERT_TRUE(DiceDaily::Load());
    ASSERT_GE(DiceDaily::_Dailys.size(), static_cast<size_t>(DiceDaily::kDays));
    for (int32_t i = 0; i < DiceDaily::kDays; ++i) {
        const std::string& line = DiceDaily::_Dailys[static_cast<size_t>(i)];
        auto dice = DiceDaily::Layout(line);
        EXPECT_GE(dice.size(), 3u) << i;
        std::set<int32_t> cells;
        for (auto [k, v] : dice) cells.insert(k);
        EXPECT_EQ(cells.size(), dice.size()) << i;
        // Nothing in it was dropped.
        EXPECT_EQ(static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1, dice.size()) << i;
    }
}
