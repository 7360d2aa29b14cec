#pragma once
#include <cstdint>

namespace ZqMathf {

class ZqMathUtils {
public:
    // The index of the same column in the mirrored row (row r becomes
    // height - 1 - r) of a row-major width x height grid. An empty grid has no
    // mirror: the index comes back unchanged.
    static int32_t SwitchUpDown(int32_t pos, int32_t width, int32_t height);
};

}  // namespace ZqMathf
