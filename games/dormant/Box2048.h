#pragma once
#include <array>
#include <cstdint>

// A box on the drop-merge grid: its column and row.
class Box2048 {
public:
    virtual ~Box2048() = default;
    uint8_t _TileX = 0;
    uint8_t _TileY = 0;
    // Neighbour offsets: left, right, then the two vertical directions.
    static constexpr std::array<int32_t, 4> _OffSetX{-1, 1, 0, 0};
    static constexpr std::array<int32_t, 4> _OffSetY{0, 0, -1, 1};
};
