#pragma once
#include <cstdint>

// A board cell: X the column from the left, Y the row from the top.
struct ElsPos {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const ElsPos&, const ElsPos&) = default;
};
