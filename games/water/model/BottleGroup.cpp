/*
 * Turns a level row into the bottles in play, keeps them in step with the views and answers what
 * the rules ask of the board: won, extra bottle added, stuck. Both level overloads empty the board
 * before anything can fail, so a false result leaves no old bottles behind. The row's Count is
 * kept in _CfgCount, against which Added() and OnAdd() measure the one extra bottle.
 */
#include "games/water/model/BottleGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "games/water/model/GameParams.h"

int32_t BottleGroup::_Row() const {
    // A column count below 1 gives no rows instead of a division by zero. Otherwise 7 bottles in
    // columns of 4 make 1.75, rounded up to 2.
    if (_Column < 1) return 0;
    return static_cast<int32_t>(std::ceil(static_cast<float>(_Count()) / static_cast<float>(_Column)));
}

bool BottleGroup::SetData(int32_t curLv) {
    const Levels* row = WaterSort::GameParams::GetCurLvCfg();
    if (!row) {
        ClearBottles();
        // The row key can differ from the level: with _CurLv at 3001 the row named here is 2001.
        engine::Log::Error("water sort: no levels/lvdata row for level " + std::to_string(curLv) + " (row " +
                           std::to_string(WaterSort::GameParams::CfgKey(WaterSort::GameParams::_CurLv)) + ")");
        return false;
    }
    return SetData(*row);
}

bool BottleGroup::SetData(const Levels& row) {
    ClearBottles();
    if (!row.Fault().empty()) return false;  // logged by the row
    _Column = row.Column;
    _CfgCount = row.Count;
    _Bottles.assign(static_cast<size_t>(row.Count), Bottle::Get());
    const std::vector<WaterData>& water = row.GetWater();
    // The index stays in range because a row with more entries than Count has already been
    // refused. Bottles past the last entry stay empty.
    for (size_t k = 0; k < water.size(); ++k) _Bottles[k].SetWater(water[k], -1);
    return true;
}

void BottleGroup::SetData(const std::vector<Bottle::Units>& views) {
    // Bottles beyond the last view keep their colours, and _CfgCount is untouched, so a bottle
    // appended past the level's count makes Added() true.
    for (size_t i = 0; i < views.size(); ++i) {
        if (i >= _Bottles.size()) _Bottles.push_back(Bottle::Get());
        _Bottles[i].SetData(views[i]);
    }
}

bool BottleGroup::IsWin() const {
    return std::all_of(_Bottles.begin(), _Bottles.end(), [](const Bottle& b) { return b.IsOver(); });
}

bool BottleGroup::OnAdd() {
    if (Added()) return false;
    _Bottles.push_back(Bottle::Get());
    return true;
}

bool BottleGroup::NeedTipAdd() const {
    for (size_t i = 0; i < _Bottles.size(); ++i) {
        int32_t layerA = 0, runA = 0;
        const int32_t a = _Bottles[i].GetTopColor(layerA, runA);
        // An empty bottle has nothing to pour. If every bottle is empty, the loop finds no move
        // and the hint is given.
        if (a == 0) continue;
        for (size_t j = 0; j < _Bottles.size(); ++j) {
            if (j == i) continue;
            int32_t layerC = 0, runC = 0;
            // The layer index equals the free units above the top run: {0, 0, 1, 3} has layer 2
            // and takes a run of two.
            const int32_t c = _Bottles[j].GetTopColor(layerC, runC);
            // Only a whole run counts: onto an empty bottle, or above a match with room for all of it.
            if (c == 0 || (c == a && layerC >= runA)) return false;
        }
    }
    return true;
}

std::string BottleGroup::ToString() const {
    std::string s;
    for (const Bottle& b : _Bottles) s += b.ToString() + "\t";
    return s;
}
