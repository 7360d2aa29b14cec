/*
 * Exercises the board model without any view: cells are set up by hand, pieces come in as step
 * lists, and the results are read back from the cells. The checks follow a piece through its life,
 * from the fit test over preview and withdrawal to placement, line clearing and scoring, and then
 * turn to the stored text. A preview object carries state from one call to the next, so the order
 * of calls within a test matters. The last checks cover small static rules that need no board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "games/blocks/model/ElsBoard.h"
#include "games/blocks/model/ElsPraise.h"
#include "games/blocks/model/Zfx1_1.h"
#include "games/blocks/model/Zfx1x2.h"
#include "games/blocks/model/Zfx1x5.h"
#include "games/blocks/model/Zfx2x2.h"

namespace {

const ElsRotation& Single() { return Zfx1_1::_allOffset[0]; }
const ElsRotation& Square() { return Zfx2x2::_allOffset[0]; }

// Writes the cell directly, so no line is tested or cleared. _PreStatus keeps its default NONE, as
// on a cell that no preview has touched.
void Fill(ElsBoard& b, int32_t x, int32_t y, int32_t color = 1) {
    b.At(x, y)._Status = ElsStatus::FILL;
    b.At(x, y)._Colored = color;
}

// Counts warnings while alive, with the console quiet.
class LogCount {
public:
    LogCount() {
        engine::Log::SetConsoleEnabled(false);
        // The callback captures this, so it has to be removed before the object goes away; the
        // destructor does that with the id kept here.
        id_ = engine::Log::AddCallback([this](const std::string&, const std::string&, engine::LogLevel level) {
            if (level >= engine::LogLevel::Warning) ++count;
        });
    }
    ~LogCount() {
        engine::Log::RemoveCallback(id_);
        engine::Log::SetConsoleEnabled(true);
    }
    int32_t count = 0;

private:
    int id_;
};

}  // namespace

TEST(ElsBoard, PlacementRuleByCellState) {
    struct Case {
        ElsStatus status, pre;
        bool reserved, takes;
    };
    // READY_BOM appears twice because the status alone doesn't decide: with _PreStatus NONE the
    // cell was empty before the preview and still takes a piece, with FILL it was occupied. The
    // last row shows that a reservation blocks even an empty cell.
    const Case cases[] = {
        {ElsStatus::NONE, ElsStatus::NONE, false, true},
        {ElsStatus::HIGHLIGHT, ElsStatus::NONE, false, true},
        {ElsStatus::READY_BOM, ElsStatus::NONE, false, true},
        {ElsStatus::READY_BOM, ElsStatus::FILL, false, false},
        {ElsStatus::FILL, ElsStatus::NONE, false, false},
        {ElsStatus::NOUSE, ElsStatus::NONE, false, false},
        {ElsStatus::READY, ElsStatus::NONE, false, false},
        {ElsStatus::NONE, ElsStatus::NONE, true, false},
    };
    for (const Case& c : cases) {
        ElsCell cell;
        cell._Status = c.status;
        cell._PreStatus = c.pre;
        cell._Ready2Fill = c.reserved;
        EXPECT_EQ(cell._CanPush(), c.takes) << static_cast<int>(c.status) << " reserved " << c.reserved;
    }
}

TEST(ElsBoard, PieceFitsOnlyOnFreeCellsInsideTheBoard) {
    ElsBoard b;
    std::vector<ElsPos> cells;
    // The square walks from its anchor: (8, 8), then (8, 9), (9, 9) and (9, 8). This is the
    // furthest corner where it still fits.
    ASSERT_TRUE(b.Collect(Square(), 8, 8, &cells));
    EXPECT_EQ(cells, (std::vector<ElsPos>{{8, 8}, {8, 9}, {9, 9}, {9, 8}}));
    // With the anchor at X = 9 the walk would reach X = 10. The vector still holds four cells from
    // the call before, so this also shows that a failed call empties it.
    EXPECT_FALSE(b.Collect(Square(), 9, 8, &cells));
    EXPECT_TRUE(cells.empty());
    EXPECT_FALSE(b.Fits(Square(), 8, 9));
    Fill(b, 9, 9);
    EXPECT_FALSE(b.Fits(Square(), 8, 8));
    EXPECT_EQ(b.FirstFit(Square()), (ElsPos{0, 0}));

    // The hint search counts every anchor and keeps the last one's cells.
    std::vector<ElsPos> last;
    // A 2 x 2 piece has 9 * 9 = 81 anchors on an empty board. Filling (9, 9) rules out just the
    // anchor (8, 8), which leaves 80, and the last one in scan order is then (8, 7).
    EXPECT_EQ(b.AllConfirm(Square(), last), 80);
    EXPECT_EQ(last, (std::vector<ElsPos>{{8, 7}, {8, 8}, {9, 8}, {9, 7}}));
    for (int32_t x = 0; x < 10; ++x)
        for (int32_t y = 0; y < 10; ++y) Fill(b, x, y);
    // One free cell on a full board separates the two shapes: the single cell has exactly one
    // anchor, the square none. The second call must also empty the cells left in last by the
    // first.
    b.At(4, 4)._Status = ElsStatus::NONE;
    EXPECT_EQ(b.AllConfirm(Single(), last), 1);
    EXPECT_EQ(b.AllConfirm(Square(), last), 0);
    EXPECT_TRUE(last.empty());
    EXPECT_FALSE(b.FirstFit(Square()));
}

TEST(ElsBoard, LineTestListsColumnsThenRowsEachCellOnce) {
    ElsBoard b;
    // Column 3 and row 6 cross at (3, 6), so the two full lines hold 10 + 10 - 1 = 19 different
    // cells.
    for (int32_t i = 0; i < 10; ++i) {
        Fill(b, 3, i);
        Fill(b, i, 6);
    }
    b.At(3, 0)._Status = ElsStatus::HIGHLIGHT;  // a cell being dragged over counts
    std::vector<ElsPos> list;
    EXPECT_EQ(b.GetBomBlock(list), 2);
    ASSERT_EQ(list.size(), 19u);
    EXPECT_EQ(list[0], (ElsPos{3, 0}));
    EXPECT_EQ(list[9], (ElsPos{3, 9}));
    EXPECT_EQ(list[10], (ElsPos{0, 6}));
    EXPECT_EQ(list[13], (ElsPos{4, 6}));  // (3, 6) was listed with the column

    // Each of these states at (5, 6) breaks row 6 and leaves column 3 whole, hence one line of 10
    // cells. READY_BOM is among them because Filled() accepts just FILL and HIGHLIGHT, so a line
    // already marked by a preview wouldn't be found again.
    for (ElsStatus breaker : {ElsStatus::NOUSE, ElsStatus::READY_BOM, ElsStatus::NONE}) {
        ElsBoard c = b;
        c.At(5, 6)._Status = breaker;
        // GetBomBlock appends, so without this the cells of the previous round would be counted
        // too.
        list.clear();
        EXPECT_EQ(c.GetBomBlock(list), 1) << static_cast<int>(breaker);
        EXPECT_EQ(list.size(), 10u);
    }
}

TEST(ElsBoard, ColumnAndRowTogetherScoreAndBurstOutwards) {
    ElsBoard b;
    // Column 0 and row 0 full except (0, 0); a single cell completes both.
    for (int32_t i = 1; i < 10; ++i) {
        Fill(b, 0, i, 4);
        Fill(b, i, 0, 5);
    }
    // This cell lies on neither line and must survive the clearing; it is the one that CountFilled
    // finds afterwards.
    Fill(b, 6, 6);
    auto r = b.PlaceAt(Single(), 2, 0, 0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->cells, 1);
    EXPECT_EQ(r->lines, 2);
    // One placed cell earns 10 points, and the bonus for two lines is counted apart from them. The
    // 19 bursts are again two lines of 10 with the shared corner listed once.
    EXPECT_EQ(r->points, 10);
    EXPECT_EQ(r->bonus, 300);
    ASSERT_EQ(r->bursts.size(), 19u);
    EXPECT_EQ(r->bursts[0].pos, (ElsPos{0, 0}));
    EXPECT_EQ(r->bursts[0]._MinDisBom, 0);
    EXPECT_EQ(r->bursts[1]._MinDisBom, 1);
    // The delay is (distance + 2) * 0.04, so a neighbour of the placed cell waits 3 * 0.04 = 0.12
    // and a cell five away 7 * 0.04 = 0.28.
    EXPECT_FLOAT_EQ(r->bursts[1].Delay(), 0.12f);
    EXPECT_EQ(r->bursts[5]._MinDisBom, 5);
    EXPECT_FLOAT_EQ(r->bursts[5].Delay(), 0.28f);
    // Each cleared cell bursts in the colour of the piece that previewed its line.
    for (const ElsBurst& burst : r->bursts) EXPECT_EQ(burst.color, 2);
    EXPECT_EQ(b.CountFilled(), 1);
    EXPECT_EQ(b.At(6, 6)._Status, ElsStatus::FILL);
    for (int32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(b.At(0, i)._Status, ElsStatus::NONE);
        EXPECT_FALSE(b.At(0, i)._Ready2Fill);
    }
}

TEST(ElsBoard, PlacementScoresByLines) {
    struct Case {
        int32_t lines, bonus;
    };
    // The expected bonuses follow 50 * n * (n + 1): each further line adds 100 more than the one
    // before, as in 100, 300, 600.
    for (Case c : {Case{0, 0}, Case{1, 100}, Case{2, 300}, Case{3, 600}, Case{4, 1000}, Case{5, 1500}})
        EXPECT_EQ(ElsPlacement::Bonus(c.lines), c.bonus) << c.lines;

    // A vertical bar of 5 fills the gaps of four rows.
    ElsBoard b;
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 1; x < 10; ++x) Fill(b, x, y);
    // The bar covers (0, 0) to (0, 4) and closes rows 0 to 3. Column 0 then holds five cells and
    // isn't full, so four lines clear and (0, 4) stays. Five cells give 50 points and four lines a
    // bonus of 1000.
    auto r = b.PlaceAt(Zfx1x5::_allOffset[0], 0, 0, 0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->lines, 4);
    EXPECT_EQ(r->points + r->bonus, 50 + 1000);
    EXPECT_EQ(b.CountFilled(), 1);  // the bar's fifth cell
    ElsPraise p = ElsPraise::For(r->lines);
    EXPECT_EQ(p.level, ElsPraise::Level::PERFECT);
    EXPECT_STREQ(p.transition, "show3");
    EXPECT_FLOAT_EQ(p.amplitude, 5.2f);
    // A single line scores a bonus but gets no praise; praise begins with two lines. The two
    // amplitudes checked here, 3.9 for three lines and 5.2 for four, both come to 1.3 per line.
    EXPECT_EQ(ElsPraise::For(1).level, ElsPraise::Level::NONE);
    EXPECT_STREQ(ElsPraise::For(2).transition, "show");
    EXPECT_FLOAT_EQ(ElsPraise::For(3).amplitude, 3.9f);
}

TEST(ElsBoard, PreviewMarksAndWithdrawsWithoutChangingTheBoard) {
    ElsBoard b;
    for (int32_t x = 2; x < 10; ++x) Fill(b, x, 9, 6);
    const ElsBoard before = b;
    // Colours are compared on filled cells only, because an empty cell keeps whatever colour it
    // last showed and a withdrawn preview may leave a different one there.
    auto same = [&](const ElsBoard& a) {
        for (int32_t x = 0; x < 10; ++x)
            for (int32_t y = 0; y < 10; ++y) {
                if (a.At(x, y)._Status != before.At(x, y)._Status) return false;
                if (a.At(x, y)._Status == ElsStatus::FILL && a.At(x, y)._Colored != before.At(x, y)._Colored)
                    return false;
            }
        return true;
    };
    ElsPreview p;
    const ElsRotation& bar = Zfx1x2::_allOffset[1];  // horizontal
    // The bar covers (0, 9) and (1, 9), the two gaps of row 9. The whole row is therefore marked
    // READY_BOM in the piece's colour 3, including the eight cells that were filled in colour 6.
    b.ShowPreview(p, bar, 3, ElsPos{0, 9});
    ASSERT_TRUE(p.Confirmed());
    EXPECT_EQ(p._BomLine, 1);
    EXPECT_EQ(p._CanBomUnit.size(), 10u);
    EXPECT_EQ(b.At(5, 9)._Status, ElsStatus::READY_BOM);
    EXPECT_EQ(b.At(5, 9)._Colored, 3);
    EXPECT_EQ(b.At(0, 9)._Status, ElsStatus::READY_BOM);
    // The previewed target still takes the piece; a previewed filled cell does not.
    EXPECT_TRUE(b._CanPush(0, 9));
    // Both cells show READY_BOM now; what tells them apart is _PreStatus, NONE at (0, 9) and FILL
    // here.
    EXPECT_FALSE(b._CanPush(5, 9));

    // Moving elsewhere withdraws the old marks first.
    b.ShowPreview(p, bar, 3, ElsPos{0, 0});
    // The same preview object is passed again, since it knows which cells the last call marked. At
    // (0, 0) no line is completed, so the target shows HIGHLIGHT and row 9 has its old status and
    // colour back.
    EXPECT_EQ(p._BomLine, 0);
    EXPECT_EQ(b.At(0, 0)._Status, ElsStatus::HIGHLIGHT);
    EXPECT_EQ(b.At(5, 9)._Status, ElsStatus::FILL);
    EXPECT_EQ(b.At(5, 9)._Colored, 6);
    EXPECT_EQ(b.At(0, 9)._Status, ElsStatus::NONE);

    // A place where the piece does not fit marks nothing.
    b.ShowPreview(p, bar, 3, ElsPos{9, 0});
    // The second cell would be at X = 10. The marks from (0, 0) are withdrawn even though nothing
    // new is shown, so the board is back in its starting state.
    EXPECT_FALSE(p.Confirmed());
    EXPECT_TRUE(same(b));
    b.ShowPreview(p, bar, 3, ElsPos{0, 9});
    b.Withdraw(p);
    EXPECT_TRUE(same(b));
    b.Withdraw(p);  // a second withdrawal changes nothing
    EXPECT_TRUE(same(b));
}

TEST(ElsBoard, SnapPicksTheNearestFreeCellWithinRange) {
    ElsBoard b;
    const float ox = 100.0f, oy = 200.0f;
    // Cell (2, 3) stands at (100 + 136 + 17, 200 + 204 + 17).
    EXPECT_EQ(b.GetMinDis(253.0f, 421.0f, ox, oy), (ElsPos{2, 3}));
    // Halfway between (2, 3) and (3, 3): the lower X wins.
    EXPECT_EQ(b.GetMinDis(253.0f + 34.0f, 421.0f, ox, oy), (ElsPos{2, 3}));
    // Cell (0, 0) stands at (117, 217). A point 43.5 to its left is out of range, while exactly 43
    // still snaps, so the limit itself is included.
    EXPECT_FALSE(b.GetMinDis(117.0f - 43.5f, 217.0f, ox, oy));
    EXPECT_EQ(b.GetMinDis(117.0f - 43.0f, 217.0f, ox, oy), (ElsPos{0, 0}));
    // A filled cell is skipped: the next free one is too far away.
    Fill(b, 0, 0);
    // Cells stand 68 apart, so even with the point right on the filled cell the nearest free
    // neighbour is beyond the range of 43.
    EXPECT_FALSE(b.GetMinDis(117.0f, 217.0f, ox, oy));
}

TEST(ElsBoard, StoredFormRoundTrips) {
    ElsBoard b;
    Fill(b, 3, 7, 2);
    b.At(5, 5)._Status = ElsStatus::NOUSE;
    const std::string text = b.SaveData();
    auto j = engine::ParseJson(text, "test");
    ASSERT_TRUE(j);
    ASSERT_EQ((*j)["keys"].size(), 100u);
    EXPECT_EQ(text.substr(0, 13), "{\"keys\":[0,1,");
    EXPECT_EQ((*j)["keys"][37], 37);
    // Key 37 is X = 3, Y = 7, and 514 is 2 * 256 + 1 + 1: colour 2, status FILL, plus one. An
    // empty cell of colour 0 is stored as 1, not 0.
    EXPECT_EQ((*j)["values"][37], 514);
    EXPECT_EQ((*j)["values"][55], 5);
    EXPECT_EQ((*j)["values"][0], 1);

    ElsBoard c;
    c.LoadData(text);
    EXPECT_EQ(c.At(3, 7)._Status, ElsStatus::FILL);
    EXPECT_EQ(c.At(3, 7)._Colored, 2);
    EXPECT_EQ(c.At(5, 5)._Status, ElsStatus::NOUSE);
    EXPECT_EQ(c.CountFilled(), 1);
    EXPECT_EQ(c.SaveData(), text);
    // Outside the tutorial a blocked cell is an empty one.
    EXPECT_EQ(c.ClearNoUse(), 1);
    EXPECT_EQ(c.At(5, 5)._Status, ElsStatus::NONE);
}

// A save taken while a piece is previewed holds the board without the preview.
TEST(ElsBoard, SavedBoardHoldsOnlyPlacedCells) {
    ElsBoard b;
    for (int32_t x = 0; x < 9; ++x) Fill(b, x, 9, 4);
    const std::string before = b.SaveData();
    ElsPreview preview;
    // A single cell at (9, 9) completes row 9, so the preview also turns the nine filled cells to
    // READY_BOM in colour 6. The stored text must still show them as FILL in colour 4, which
    // GetKey takes from what the cells held before.
    b.ShowPreview(preview, {{0, 0}}, 6, ElsPos{9, 9});
    ASSERT_EQ(preview._BomLine, 1);
    EXPECT_EQ(b.SaveData(), before);
    b.Reserve(preview);
    EXPECT_EQ(b.SaveData(), before);
}

TEST(ElsBoard, BrokenStoredBoardKeepsWhatIsReadable) {
    struct Case {
        const char* name;
        std::string text;
        int32_t filled, warnings;
    };
    // Key 37 with value 2, a filled cell of colour 0, is the good entry that has to survive its
    // bad neighbours. Value 7 names no status, 256 has a low byte of 0 where one more than the
    // status belongs, and 2306 is 9 * 256 + 2, a colour past the last one, 8. For a repeated key
    // the first entry counts. Empty text is a normal start and logs nothing.
    const Case cases[] = {
        {"empty", "", 0, 0},
        {"not json", "{\"keys\":[1", 0, 1},
        {"not an object", "[1,2]", 0, 1},
        {"keys not a list", "{\"keys\":3,\"values\":[2]}", 0, 1},
        {"cell outside the board", "{\"keys\":[37,100,-1],\"values\":[2,2,2]}", 1, 2},
        {"code outside the format", "{\"keys\":[37,38,39],\"values\":[2,7,256]}", 1, 2},
        {"negative value", "{\"keys\":[37,38],\"values\":[2,-255]}", 1, 1},
        {"not ints", "{\"keys\":[37,\"a\",39],\"values\":[2,2,2.5]}", 1, 2},
        {"repeated cell", "{\"keys\":[37,37],\"values\":[2,1]}", 1, 1},
        {"surplus values", "{\"keys\":[37],\"values\":[2,2]}", 1, 1},
        {"colour outside the palette", "{\"keys\":[37,38],\"values\":[2,2306]}", 1, 1},
    };
    for (const Case& c : cases) {
        // Created before the load so that it catches the warnings, and anew for each case so that
        // the count starts at 0.
        LogCount log;
        ElsBoard b;
        b.LoadData(c.text);
        EXPECT_EQ(b.CountFilled(), c.filled) << c.name;
        EXPECT_EQ(log.count, c.warnings) << c.name;
        if (c.filled) {
            EXPECT_EQ(b.At(3, 7)._Status, ElsStatus::FILL) << c.name;
            EXPECT_LT(b.At(3, 7)._Colored, 9) << c.name;
        }
    }
}

TEST(ElsBoard, SmallRules) {
    EXPECT_EQ(ElsBurst::EffectPool(0), 100);
    EXPECT_EQ(ElsBurst::EffectPool(7), 107);
    // Colour 8 shares the pool of colour 0.
    EXPECT_EQ(ElsBurst::EffectPool(8), 100);
    EXPECT_EQ(ElsBoard::NOUSE_TIME(1), 15000);
    EXPECT_EQ(ElsBoard::NOUSE_TIME(2), 40000);

    struct Case {
        float x, y;
        int32_t lines;
        float wantX, wantY;
    };
    // Stage 720 wide, praise text at (360, 500).
    const Case cases[] = {
        {10, 300, 1, 70, 300},     {700, 300, 1, 540, 300}, {300, 300, 1, 300, 300},
        {360, 450, 1, 360, 450},   {360, 450, 2, 360, 410}, {450, 450, 2, 450, 450},
        {360, 590, 3, 360, 590},
    };
    for (const Case& c : cases) {
        // X is kept between 70 and 540 on this stage. With two lines a popup 50 above the praise
        // text is lifted to 90 above it, 500 - 90 = 410; with one line it stays. Points 90 to the
        // side or 90 below are far enough away to stay as well.
        auto [x, y] = ElsPlacement::PopupPos(c.x, c.y, c.lines, 720, 360, 500);
        EXPECT_FLOAT_EQ(x, c.wantX) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(y, c.wantY) << c.x << "," << c.y;
    }
}
