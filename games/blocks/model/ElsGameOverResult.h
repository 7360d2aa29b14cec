#pragma once
#include <array>
#include <cstdint>

// The no-move test over the four tray slots.
struct ElsGameOverResult {
    // +1 for an empty dealt slot or a piece that fits nowhere, -1 for one that fits.
    int32_t count = 0;
    // The last slot whose piece fits nowhere; -1 when none.
    int32_t stuckSlot = -1;
    // Per slot: a piece is there and fits nowhere (its view is greyed).
    std::array<bool, 4> stuck{};
    // Per slot: a piece is there and fits somewhere.
    std::array<bool, 4> fits{};
    // Slot whose piece the window shows being dragged to the storage box; -1 none.
    int32_t demoSlot = -1;
    bool over = false;
};
