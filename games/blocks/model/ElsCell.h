#pragma once
#include <cstdint>

#include "games/blocks/model/ElsStatus.h"

// One board cell.
struct ElsCell {
    ElsStatus _Status = ElsStatus::NONE;
    // The colour page the cell shows; empty cells keep theirs too.
    int32_t _Colored = 0;
    // What a withdrawn preview gives back.
    ElsStatus _PreStatus = ElsStatus::NONE;
    int32_t _PreColored = 0;
    // Reserved by a piece that is being dropped.
    bool _Ready2Fill = false;

    // Whether a piece cell may land here.
    bool _CanPush() const {
        if (_Ready2Fill) return false;
        return _Status == ElsStatus::NONE || _Status == ElsStatus::HIGHLIGHT ||
               (_Status == ElsStatus::READY_BOM && _PreStatus == ElsStatus::NONE);
    }
    // Counts as filled for the line test.
    bool Filled() const { return _Status == ElsStatus::FILL || _Status == ElsStatus::HIGHLIGHT; }
    void SetNone() {
        _Status = ElsStatus::NONE;
        _Ready2Fill = false;
        _PreStatus = ElsStatus::NONE;
    }
};
