/*
 * Turns a bottle count and a box size into a position for each bottle. `Compute` fits the cell
 * width first, then checks the height of the already narrowed cells, so a second shrink multiplies
 * the first in `realSize` and `offSet`. The cells are then placed row by row from the final size.
 */
#include "games/water/model/WaterLayout.h"

#include <algorithm>

namespace WaterSort {

WaterLayout::Result WaterLayout::Compute(const Input& in) {
    Result r;
    r.realSize = in.realSize;
    r.offSet = in.offSet;
    r.centerPos = in.centerPos;
    const int32_t column = std::max(1, in.column);
    const int32_t cols = std::min(column, in.count);
    auto scaleBy = [&r](float s) {
        // Overwritten, not multiplied: after two shrinks `scale` holds just the height factor,
        // while the sizes carry both.
        r.scale = s;
        r.realSize = {r.realSize.x * s, r.realSize.y * s};
        r.offSet = {r.offSet.x * s, r.offSet.y * s};
    };
    float cellW = r.cellSize().x;
    if (cellW > 0 && cellW * static_cast<float>(cols) > in.rootW)
        scaleBy((cellW - (cellW * static_cast<float>(cols) - in.rootW) / static_cast<float>(column)) / cellW);
    float cellH = r.cellSize().y;
    if (in.rows > 0 && cellH > 0 && cellH * static_cast<float>(in.rows) > in.centerH) {
        scaleBy((cellH - (cellH * static_cast<float>(in.rows) - in.centerH) / static_cast<float>(in.rows)) / cellH);
        // Zero at pivot 0.5; with pivot 0.3 and height 500 the centre's y grows by 50.
        r.centerPos.y -= 0.5f * in.centerH * (in.centerPivotY - 0.5f);
    }
    const Vector2 cell = r.cellSize();
    const float sy = r.centerPos.y - cell.y * static_cast<float>(in.rows) * 0.5f;
    r.cells.reserve(static_cast<size_t>(std::max(0, in.count)));
    for (int32_t i = 0; i < in.count; ++i) {
        const int32_t row = i / column;
        const int32_t x = i - row * column;
        // With 7 bottles in columns of 4, row 1 has 7 - 4 = 3 left, so it is centred as three
        // cells.
        const bool incomplete = in.count - row * column < column;
        const int32_t n = incomplete ? in.count - row * column : column;
        const float sx = r.centerPos.x - cell.x * static_cast<float>(n) * 0.5f + cell.x * 0.5f;
        Cell c;
        c.pos = {sx + cell.x * static_cast<float>(x), sy + cell.y * static_cast<float>(row)};
        c.tileX = x;
        c.tileY = row;
        if (x == 0) c.screen = ScreenPos::Left;
        else if (incomplete || x == n - 1) c.screen = ScreenPos::Right;
        else c.screen = ScreenPos::Centter;
        r.cells.push_back(c);
    }
    return r;
}

}  // namespace WaterSort
