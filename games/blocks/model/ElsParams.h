#pragma once
#include <cstdint>

// The block game's fixed numbers.
class ElsParams {
public:
    // Cell pitch in design pixels.
    static constexpr int32_t _Dis = 68;
    // Piece colours are 0 .. _ColorMax - 1.
    static constexpr int32_t _ColorMax = 9;
    static constexpr int32_t _PanelWidth = 10;
    static constexpr int32_t _PanelHeight = 10;
    // Price of moving a piece into the storage box.
    static constexpr int32_t _PushDCoin = 5;
};
