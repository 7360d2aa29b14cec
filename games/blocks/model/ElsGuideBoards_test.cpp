#include <gtest/gtest.h>

#include "games/blocks/model/ElsBoard.h"
#include "games/blocks/model/ElsGroupBase.h"
#include "games/blocks/model/ElsGuideBoards.h"

// Each tutorial board is solved by its tray's middle piece (rotation 0) at
// exactly one place, and that placement clears the lines the tutorial praises.
TEST(ElsGuideBoards, EachBoardHasOnePlaceThatClearsItsLines) {
    struct Case {
        int32_t board, shape, lines, bonus;
        ElsPos anchor;
    };
    const Case cases[] = {
        {1, ElsGuideBoards::Tray1[1], 2, 300, {4, 4}},
        {2, 9, 3, 600, {4, 6}},
        {3, ElsGuideBoards::Tray3[1], 6, 2100, {4, 4}},
    };
    for (const Case& c : cases) {
        ElsBoard b;
        ElsGuideBoards::Set(b, c.board);
        auto piece = ElsGroupBase::Create(c.shape);
        std::vector<ElsPos> last;
        EXPECT_EQ(b.AllConfirm(piece->_OffSet(), last), 1) << c.board;
        auto placed = b.PlaceAt(piece->_OffSet(), 2, c.anchor.x, c.anchor.y);
        ASSERT_TRUE(placed) << c.board;
        EXPECT_EQ(placed->lines, c.lines) << c.board;
        EXPECT_EQ(placed->bonus, c.bonus) << c.board;
    }
    // Blocked cells never count for a line, so only the tutorial's lines clear.
    ElsBoard b;
    ElsGuideBoards::Set(b, 1);
    EXPECT_EQ(b.At(0, 0)._Status, ElsStatus::NOUSE);
    EXPECT_EQ(b.ClearNoUse(), 80);
}
