#pragma once
#include <vector>

#include "games/water/model/BottleGroup.h"

namespace WaterSort {

// The board of the current level with its undo history: one snapshot per
// pour, newest last, no size limit.
class WaterSortCtrl {
public:
    BottleGroup _Group = BottleGroup::Get();
    std::vector<BottleGroup> _StepGroup;

    // At the start of a pour, once the views hold the new colours: the board
    // before the pour is kept for undo, then the board takes the views' colours.
    void SetData(const std::vector<Bottle::Units>& views);
    // Builds the current level's board; false when its row is unplayable.
    bool SetData(int32_t curLv) { return _Group.SetData(curLv); }

    // Restores the board before the last pour; false when there is none.
    bool Back();
    // Forgets the history; the board stays.
    void Reset() { _StepGroup.clear(); }

    bool IsWin() const { return _Group.IsWin(); }
    bool OnAdd() { return _Group.OnAdd(); }
    bool AddBottleed() const { return _Group.Added(); }
    bool NeedTipAdd() const { return _Group.NeedTipAdd(); }
};

}  // namespace WaterSort
