/*
 * Checks the board layout against hand-computed positions, and the theme classes that supply its
 * bottle sizes and stored selection. `board` builds the layout input from the bottle theme, so the
 * expected numbers depend on the skin and level it sets. The theme selections are static and
 * outlive a test, which is why the tests set them before relying on them.
 */
#include "games/water/model/WaterLayout.h"

#include <gtest/gtest.h>

#include "games/water/model/BgThemeData.h"
#include "games/water/model/BottleThemeData.h"
#include "games/water/model/LogCapture.h"

namespace {

using WaterSort::ScreenPos;
using WaterSort::WaterLayout;

WaterLayout::Input board(int32_t count, int32_t column, float rootW, float centerH, int32_t lv = 2) {
    // Another test leaves a different skin selected, so the choice is set here before the sizes
    // are read.
    WaterSort::BottleThemeData::_SelectBottleType = 0;
    WaterSort::BottleThemeData::Reset(lv);
    WaterLayout::Input in;
    in.realSize = WaterSort::BottleThemeData::_RealSize;
    in.offSet = WaterSort::BottleThemeData::_OffSet;
    in.rootW = rootW;
    in.centerH = centerH;
    in.centerPos = {rootW / 2, 640};
    in.centerPivotY = 0.5f;
    in.count = count;
    in.column = column;
    // Rounds up: 7 bottles in columns of 4 give (7 + 3) / 4 = 2 rows.
    in.rows = (count + column - 1) / column;
    return in;
}

// Skin 0 away from level 1: cells of 133 x 424.8 before any shrink.
TEST(WaterLayout, ScaleAndPlacesOnTwoScreenWidths) {
    struct Case {
        int32_t count, column;
        float rootW, centerH;
        float scale;     // expected shrink
        float firstX;    // centre x of bottle 0
        float firstY;    // top of bottle 0
    };
    // Second case: six cells of 133 need 798 of 720, so each gives up 78 / 6 = 13 and becomes 120
    // wide, a scale of 120 / 133. Bottle 0 is then centred at 360 - 300 = 60, half a cell from the
    // left edge. The third case loses 52 / 4 = 13 per cell and lands on 120 too.
    const Case cases[] = {
        {4, 4, 720, 900, 1.0f, 360 - 133 * 1.5f, 640 - 424.8f * 0.5f},
        {6, 6, 720, 900, 720.0f / 798.0f, 360 - 120 * 2.5f, 640 - 424.8f * 0.5f * 720.0f / 798.0f},
        {4, 4, 480, 900, (133 - (532 - 480) / 4.0f) / 133, 240 - 120 * 1.5f, 640 - 424.8f * 0.5f * 120 / 133},
        {2, 2, 480, 900, 1.0f, 240 - 133 * 0.5f, 640 - 424.8f * 0.5f},
    };
    for (const Case& c : cases) {
        auto r = WaterLayout::Compute(board(c.count, c.column, c.rootW, c.centerH));
        EXPECT_NEAR(r.scale, c.scale, 1e-4) << c.count << "/" << c.column << " on " << c.rootW;
        ASSERT_EQ(r.cells.size(), static_cast<size_t>(c.count));
        EXPECT_NEAR(r.cells[0].pos.x, c.firstX, 0.01f) << c.count << " on " << c.rootW;
        EXPECT_NEAR(r.cells[0].pos.y, c.firstY, 0.01f) << c.count << " on " << c.rootW;
        // Every cell fits the root's width.
        const float half = r.cellSize().x / 2;
        // These boards have a single row, so the first and last cells are the outermost ones.
        EXPECT_GE(r.cells.front().pos.x - half, -0.01f);
        EXPECT_LE(r.cells.back().pos.x + half, c.rootW + 0.01f);
    }
}

TEST(WaterLayout, OverflowingBothWaysShrinksTwiceAndMovesTheCentre) {
    auto in = board(16, 8, 720, 500);
    in.centerPivotY = 0.3f;
    auto r = WaterLayout::Compute(in);
    // Eight cells of 133 need 1064 of 720, so each loses 344 / 8 = 43 and is 90 wide. The height
    // drops by the same factor to about 287.5, and two such rows still exceed 500, which brings in
    // the second factor `sh`.
    const float sw = (133 - (133 * 8 - 720) / 8.0f) / 133;
    const float h1 = 424.8f * sw;
    const float sh = (h1 - (h1 * 2 - 500) / 2) / h1;
    EXPECT_NEAR(r.scale, sh, 1e-4);  // only the height factor is kept
    // Unlike `scale`, the sizes carry both factors.
    EXPECT_NEAR(r.realSize.x, 108 * sw * sh, 1e-3);
    // The height shrink also moves the centre: 640 - 250 * (-0.2) = 690.
    EXPECT_NEAR(r.centerPos.y, 640 - 0.5f * 500 * (0.3f - 0.5f), 1e-3);
    EXPECT_NEAR(r.cellSize().y * 2, 500, 0.01f);  // two rows fill the box exactly
}

TEST(WaterLayout, IncompleteLastRowIsCentredAndEndsRight) {
    auto r = WaterLayout::Compute(board(7, 4, 720, 1000));
    // In a short row each bottle after the first counts as right, so the middle one of row 1 is
    // `Right`, where a full row would give `Centter`.
    const ScreenPos want[] = {ScreenPos::Left,  ScreenPos::Centter, ScreenPos::Centter, ScreenPos::Right,
                              ScreenPos::Left,  ScreenPos::Right,   ScreenPos::Right};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(r.cells[static_cast<size_t>(i)].screen, want[i]) << i;
    EXPECT_EQ(r.cells[5].tileX, 1);
    EXPECT_EQ(r.cells[5].tileY, 1);
    // Row 1 holds three bottles centred on the same line as row 0's four.
    const float c = r.cellSize().x;
    EXPECT_NEAR(r.cells[5].pos.x, 360, 0.01f);
    EXPECT_NEAR(r.cells[0].pos.x, 360 - 1.5f * c, 0.01f);
    EXPECT_NEAR(r.cells[4].pos.y - r.cells[0].pos.y, r.cellSize().y, 0.01f);
}

TEST(BottleTheme, SizesAndSelection) {
    using WaterSort::BottleThemeData;
    BottleThemeData::_SelectBottleType = 0;
    BottleThemeData::InitSelectBottle("");
    EXPECT_EQ(BottleThemeData::_SelectBottleType, 0);
    BottleThemeData::Reset(1);
    EXPECT_FLOAT_EQ(BottleThemeData::_BottleSize().x, 288);
    EXPECT_FLOAT_EQ(BottleThemeData::_BottleSize().y, 513.5f);
    BottleThemeData::Reset(2);
    EXPECT_FLOAT_EQ(BottleThemeData::_BottleSize().x, 133);
    EXPECT_NEAR(BottleThemeData::_BottleSize().y, 424.8f, 1e-3);

    // An entry counts as selected when its value is 1: keys 0 and 3 qualify, key 4 with value 7
    // does not.
    BottleThemeData::InitSelectBottle(R"({"keys":[0,3,4],"values":[1,1,7]})");
    EXPECT_EQ(BottleThemeData::_SelectBottleType, 3);  // the later selected entry wins
    BottleThemeData::InitSelectBottle(R"({"keys":[0,1],"values":[5,7]})");
    EXPECT_EQ(BottleThemeData::_SelectBottleType, 3);  // none selected: unchanged
}

}  // namespace

namespace {

TEST(BottleTheme, BadStoredSelectionFallsBackWithALogLine) {
    using WaterSort::BgThemeData;
    using WaterSort::BottleThemeData;
    struct Case {
        const char* text;
        const char* log;
    };
    // The first two parse but name a skin outside the range; the others fail as dictionaries, one
    // for its syntax and one for having two keys but one value.
    const Case cases[] = {{R"({"keys":[9],"values":[1]})", "does not exist"},
                          {R"({"keys":[-1],"values":[1]})", "does not exist"},
                          {"{not json", "not a dictionary"},
                          {R"({"keys":[1,2],"values":[1]})", "not a dictionary"}};
    for (const Case& c : cases) {
        // A fresh capture for each case, so a line logged by an earlier case cannot satisfy this
        // one.
        WaterSort::LogCapture log;
        BottleThemeData::_SelectBottleType = 2;
        BottleThemeData::InitSelectBottle(c.text);
        BgThemeData::_SelectBgType = 0;
        BgThemeData::InitSelectBg(c.text);
        EXPECT_TRUE(log.Has(c.log)) << c.text;
        EXPECT_GE(BottleThemeData::_SelectBottleType, 0) << c.text;
        EXPECT_LT(BottleThemeData::_SelectBottleType, 6) << c.text;
        EXPECT_EQ(BgThemeData::_BgThemeStr(), "s_bj_1") << c.text;
    }
    // Static state: put back so that tests running later do not inherit this selection.
    BottleThemeData::_SelectBottleType = 0;
}

}  // namespace
