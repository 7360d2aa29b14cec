#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "games/water/model/Levels.h"

namespace WaterSort {

// The water sort's parameters and stored progress, as plain data. The manager
// reads and writes the stored ones through the persistence cache by key.
class GameParams {
public:
    static constexpr const char* _CurLvKey = "WaterSort._CurLv";
    static constexpr const char* _RewardLvKey = "WaterSort._RewardLv";
    static constexpr const char* _BackKey = "WaterSort.BackKey";
    static constexpr const char* _AddKey = "WaterSort.AddKey";

    static constexpr int32_t kDefaultCurLv = 1;
    static constexpr int32_t kDefaultRewardLv = 0;
    static constexpr int32_t kDefaultFreeBack = 5;
    static constexpr int32_t kDefaultFreeAdd = 3;

    // Past the last row the levels cycle through rows 2000 to 2999.
    static constexpr int32_t kLastRow = 3000;

    struct StoredInt {
        const char* key;
        int32_t value;
    };

    // Stored.
    static inline int32_t _CurLv = 1;  // the next level to play
    static inline int32_t _RewardLv = 0;
    static inline int32_t _FreeBackNum = 0;  // 0 until read
    static inline int32_t _FreeAddNum = 0;   // 0 until read

    // For the run only.
    static inline int32_t _MaxLv = 3000;
    static inline int32_t _RewardMaxLv = 15;
    static inline int32_t _BackCoin = 75;
    static inline int32_t _WaterRestartNum = 0;
    static inline float _ScaleSize = 1.0f;

    // The row key that level `lv` plays.
    static int32_t CfgKey(int32_t lv) { return lv <= kLastRow ? lv : (lv % 1000) + 2000; }
    // The row of the current level, or null when the table lacks it.
    static const Levels* GetCurLvCfg();

    // Every stored int with its key, to write after a change.
    static std::vector<StoredInt> ToStored();
    // Reads every stored int through `read(key, default)`. A value no play can
    // produce (a level below 1, a negative count) is logged and replaced by its
    // default; the other values are kept.
    static void FromStored(const std::function<int32_t(const char* key, int32_t def)>& read);
};

}  // namespace WaterSort
