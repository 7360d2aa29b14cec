/*
 * Undo swaps whole boards: the old one must be copied before the views' colours overwrite it, and
 * `Back` moves it into place.
 */
#include "games/water/model/WaterSortCtrl.h"

namespace WaterSort {

void WaterSortCtrl::SetData(const std::vector<Bottle::Units>& views) {
    _StepGroup.push_back(_Group.Copy());
    _Group.SetData(views);
}

bool WaterSortCtrl::Back() {
    if (_StepGroup.empty()) return false;
    _Group = std::move(_StepGroup.back());
    _StepGroup.pop_back();
    return true;
}

}  // namespace WaterSort
