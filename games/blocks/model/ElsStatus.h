#pragma once
#include <cstdint>

// A board cell's state. Saved boards hold status + 1, so the numbers never change.
enum class ElsStatus : int32_t {
    NONE = 0,
    FILL = 1,
    // Target of the piece being dragged.
    HIGHLIGHT = 2,
    // In a line the current preview would clear.
    READY_BOM = 3,
    // Blocked; only tutorial boards use it.
    NOUSE = 4,
    READY = 5,
};
