#pragma once
#include <cstdint>
#include <vector>

#include "framework/bus/Vector2.h"

namespace WaterSort {

enum class ScreenPos : int32_t { Left = 0, Right = 1, Centter = 2 };

// Where the bottles of a board stand: rows of `column` cells centred in the
// layout box, shrunk when they do not fit its width or height.
class WaterLayout {
public:
    struct Input {
        Vector2 realSize, offSet;  // the skin's bottle and gap, unscaled
        float rootW = 720;         // width of the UI root
        float centerH = 0;         // height of the layout box
        Vector2 centerPos;         // the layout box's position
        float centerPivotY = 0.5f;
        int32_t count = 0, column = 1, rows = 0;
    };
    struct Cell {
        Vector2 pos;  // the bottle's top centre
        int32_t tileX = 0, tileY = 0;
        ScreenPos screen = ScreenPos::Left;
    };
    struct Result {
        float scale = 1;
        Vector2 realSize, offSet, centerPos;
        std::vector<Cell> cells;
        Vector2 cellSize() const { return {realSize.x + offSet.x, realSize.y + offSet.y}; }
    };

    static Result Compute(const Input& in);
};

}  // namespace WaterSort
