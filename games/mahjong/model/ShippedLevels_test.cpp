/*
 * Runs LevelCheck over the level resources of the three modes, then over handmade texts that each
 * show one fault or a permitted layout. The first test needs the resource root set before any path
 * is loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "games/mahjong/model/LevelCheck.h"
#include "games/mahjong/model/MahjongData.h"
#include "games/mahjong/model/StaticTool.h"

using namespace Mahjong;

// Every level the game can open is present, well formed and deals in full.
TEST(ShippedLevels, EveryLevelIsSoundAndDeals) {
    engine::Resources::SetRoot(PP_ASSETS_DIR);
    engine::Log::SetConsoleEnabled(false);
    engine::Random::InitState(2024);
    struct Set {
        GAME_STATUS mode;
        int32_t count;
    } sets[] = {{GAME_STATUS::NORMAL, 1800}, {GAME_STATUS::DAILY, 400}, {GAME_STATUS::GUIDE, StaticTool::_GuideCount}};
    int32_t checked = 0;
    for (const Set& s : sets)
        for (int32_t n = 1; n <= s.count; ++n) {
            const std::string path = MahjongData::LevelPath(s.mode, n);
            auto text = engine::Resources::LoadText(path);
            // This has to stop the test, because the lines below read the text without checking
            // that it exists.
            ASSERT_TRUE(text.has_value()) << path;
            EXPECT_EQ(LevelCheck::Check(*text), "") << path;
            EXPECT_TRUE(LevelCheck::Deals(*text)) << path;
            ++checked;
        }
    // 1800 + 400 + 2: changing the number of guide levels changes this total too.
    EXPECT_EQ(checked, 2202);
    // Nothing past the last level.
    EXPECT_FALSE(engine::Resources::Exists(MahjongData::LevelPath(GAME_STATUS::NORMAL, 1801)));
    engine::Log::SetConsoleEnabled(true);
}

TEST(ShippedLevels, TheCheckerFindsFaults) {
    engine::Log::SetConsoleEnabled(false);
    const std::string rows = std::string(15, ',');  // the last entry is row 0
    // Entries run from row 15 down to row 0, so these tiles lie in rows 2 and 0, just far enough
    // apart not to overlap.
    const std::string good = std::string(13, ',') + "10,,10";
    EXPECT_EQ(LevelCheck::Check(good), "");
    // Two characters make one column: 34 zeros skip columns 0 to 16 and put the tile in column 17.
    // That lone tile is reported as leaving the board, so position faults come before the odd
    // count. 159 commas make 160 entries, ten layers.
    struct Case {
        std::string text, fault;
    } cases[] = {
        {"10,10", "entries are not whole layers of 16"},
        {rows, "no tiles"},
        {rows + "10", "an odd number of tiles"},
        {rows + "1010", ""},
        {rows + "0110", "tiles overlap at layer 0 x 0 y 0"},
        {std::string(14, ',') + "10,10", "tiles overlap at layer 0 x 0 y 1"},
        {"1010" + rows, "a tile leaves the board at layer 0 x 0 y 15"},
        {rows + std::string(34, '0') + "01", "a tile leaves the board at layer 0 x 17 y 0"},
        {rows + "102", "entry 15 holds a stray character"},
        {rows + "101", "entry 15 has an odd length"},
        {std::string(159, ','), "more than 9 layers"},
        {"tarnwell%%", "not valid Base64"},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelCheck::Check(c.text), c.fault) << c.text;
    engine::Log::SetConsoleEnabled(true);
}
