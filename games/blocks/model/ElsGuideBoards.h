#pragma once
#include <array>
#include <cstdint>

class ElsBoard;

// The tutorial's three prepared boards and their trays (shapes for slots 0..2).
struct ElsGuideBoards {
    static constexpr std::array<int32_t, 3> Tray1{11, 8, 12};
    static constexpr std::array<int32_t, 3> Tray2{8, 9, 12};
    static constexpr std::array<int32_t, 3> Tray3{4, 13, 5};

    // Board n (1..3): blocked cells around a gap the tray's pieces fill.
    static void Set(ElsBoard& board, int32_t n);
};
