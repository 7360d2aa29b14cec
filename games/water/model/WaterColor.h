#pragma once
#include <cstdint>

namespace WaterSort {

// An 8-bit RGBA colour; the views turn it into the toolkit's colour.
struct WaterColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const WaterColor&) const = default;
};

}  // namespace WaterSort
