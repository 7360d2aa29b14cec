#pragma once
#include <cstdint>
#include <string>

// One pack of levels.
class LvBigModel {
public:
    int32_t _Index = 0;     // pack number across all sources
    int32_t _StartNum = 0;  // first level number
    int32_t _MaxNum = 0;    // levels in the pack
    int32_t _PassNum = 0;   // passed levels (UpdatePassNum)
    std::string _Title;     // localisation key
    int32_t _UISort = 0;
    int32_t _UnLockCoin = 0;  // remaining unlock price; 0 = unlocked
    int32_t _PlayModel = 0;
    std::string _CfgName;

    bool Contains(int32_t lv) const { return lv >= _StartNum && lv < _StartNum + _MaxNum; }
};
