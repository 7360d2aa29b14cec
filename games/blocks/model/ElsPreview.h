#pragma once
#include <cstdint>
#include <vector>

#include "games/blocks/model/ElsPos.h"

// What a dragged piece shows on the board: the cells it would take and the
// cells of the lines it would complete. Held by the piece while it is dragged.
struct ElsPreview {
    // Target cells, anchor first; empty when the piece does not fit.
    std::vector<ElsPos> _CtrlPanelUnit;
    // Cells of the completed lines, columns first, each cell once.
    std::vector<ElsPos> _CanBomUnit;
    int32_t _BomLine = 0;
    int32_t _Color = 0;

    bool Confirmed() const { return !_CtrlPanelUnit.empty(); }
};
