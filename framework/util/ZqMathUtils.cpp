/*
 * Mirrors a grid index vertically, computing in 64 bits so that large grid sizes do not overflow.
 */
#include "framework/util/ZqMathUtils.h"

namespace ZqMathf {

int32_t ZqMathUtils::SwitchUpDown(int32_t pos, int32_t width, int32_t height) {
    const int64_t size = static_cast<int64_t>(width) * height;
    if (width == 0 || size == 0) return pos;
    // With width 5 and height 3, pos 12 is in row 2: 12 + 5 * (3 - 4 - 1) = 2.
    const int64_t v = pos + static_cast<int64_t>(width) * (height - 2 * (pos / width) - 1);
    return static_cast<int32_t>(v % size);
}

}  // namespace ZqMathf
