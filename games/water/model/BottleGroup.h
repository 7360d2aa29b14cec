#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "games/water/model/Bottle.h"
#include "games/water/model/Levels.h"

// The board: the bottles of the current level in level order, which is also
// the order of their views on screen.
class BottleGroup {
public:
    std::vector<Bottle> _Bottles;
    int32_t _Column = 1;    // bottles per row, from the level row
    int32_t _CfgCount = 0;  // the level's own bottle count

    static BottleGroup Get() { return {}; }

    int32_t _Count() const { return static_cast<int32_t>(_Bottles.size()); }
    // Rows of the layout: ceil(count / column) in single precision, truncated.
    int32_t _Row() const;

    // Builds the current level's board from WaterSort::GameParams::GetCurLvCfg()
    // (the argument is not used for the lookup). False, with the board left
    // empty and the reason logged, when that row is missing or malformed; an
    // empty board counts as won, so the caller must not play it.
    bool SetData(int32_t curLv);
    // Builds the board of one level row; false (board empty, logged) when the
    // row is malformed.
    bool SetData(const Levels& row);
    // Syncs from the bottle views' logical colours: bottle i takes view i's
    // colours, bottles are appended for views the board does not have yet.
    void SetData(const std::vector<Bottle::Units>& views);

    void ClearBottles() { _Bottles.clear(); }
    void Reset() { ClearBottles(); }
    BottleGroup Copy() const { return *this; }

    // Every bottle done; a board without bottles counts as won.
    bool IsWin() const;
    // The level's extra bottle is on the board.
    bool Added() const { return _Count() >= _CfgCount + 1; }
    // Appends the one extra bottle; false when it is already there.
    bool OnAdd();
    // No whole top run can be poured anywhere: time to hint at the extra bottle.
    bool NeedTipAdd() const;

    std::string ToString() const;
};
