/*
 * Lays out a tutorial board by resetting its tiles and then choosing each cell's status and colour
 * from fixed ranges of x and y.
 */
#include "games/blocks/model/ElsGuideBoards.h"

#include "games/blocks/model/ElsBoard.h"

namespace {
void Put(ElsBoard& b, int32_t x, int32_t y, ElsStatus s, int32_t colour) {
    ElsCell& c = b.At(x, y);
    c.SetNone();
    c._Status = s;
    c._Colored = colour;
}
// Both ends belong to the range: In(v, 4, 6) accepts 4, 5 and 6.
bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
}  // namespace

void ElsGuideBoards::Set(ElsBoard& b, int32_t n) {
    b.ResetTiles();
    for (int32_t x = 0; x < ElsBoard::kWidth; ++x)
        for (int32_t y = 0; y < ElsBoard::kHeight; ++y) {
            switch (n) {
                // The gap is the 2x2 square from (4, 4) to (5, 5); filling it completes rows 4 and
                // 5.
                case 1:
                    if (In(x, 4, 5) && In(y, 4, 5)) Put(b, x, y, ElsStatus::NONE, 1);
                    else if (In(y, 4, 5)) Put(b, x, y, ElsStatus::FILL, 0);
                    else Put(b, x, y, ElsStatus::NOUSE, 0);
                    break;
                case 2: {
                    // Five gap cells form a corner: (4, 4), (4, 5), (4, 6), (5, 4) and (6, 4).
                    // Filling them completes columns 4 to 6.
                    const bool empty = (x == 4 && In(y, 4, 6)) || (y == 4 && In(x, 5, 6));
                    if (!In(x, 4, 6)) Put(b, x, y, ElsStatus::NOUSE, 0);
                    else Put(b, x, y, empty ? ElsStatus::NONE : ElsStatus::FILL, empty ? 0 : 1);
                    break;
                }
                case 3: {
                    const bool inX = In(x, 4, 6), inY = In(y, 4, 6);
                    if (inX && inY) Put(b, x, y, ElsStatus::NONE, 0);
                    else if (inX || inY) Put(b, x, y, ElsStatus::FILL, 3);
                    else Put(b, x, y, ElsStatus::NOUSE, 0);
                    break;
                }
                default: break;
            }
        }
}
