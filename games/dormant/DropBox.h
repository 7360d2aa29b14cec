#pragma once
#include <array>
#include <cstdint>

#include "games/dormant/Box2048.h"

// A falling box and the grid geometry: 102-pixel boxes on a 112-pixel pitch.
class DropBox : public Box2048 {
public:
    float _DropY = 0;  // current height while it falls, pixels

    static constexpr int32_t SIZE = 102;
    static constexpr int32_t OFFSETX = 5;
    static constexpr int32_t OFFSETY = 10;
    static constexpr int32_t OFFSETY_SUBX = 10;
    static constexpr int32_t OFFSETY_SUBY = 10;
    // The values a new box can carry.
    static constexpr std::array<int32_t, 5> RANDOM_SCORE{2, 4, 8, 16, 32};

    static float GetPxX(int32_t column) { return static_cast<float>(column * (SIZE + OFFSETY_SUBX) + OFFSETX); }
    static float GetPxY(int32_t row) { return static_cast<float>(row * (SIZE + OFFSETY_SUBY) + OFFSETY); }
};
