/*
 * Finds the level row to play and moves the stored progress to and from the static fields.
 * ToStored and FromStored handle the same four keys, so a new stored value has to be added to
 * both. Storage itself stays with the caller, which supplies the reader and writes the returned
 * pairs.
 */
#include "games/water/model/GameParams.h"

#include <string>

#include "engine/Log.h"
#include "games/water/model/LevelsManager.h"

namespace WaterSort {

const Levels* GameParams::GetCurLvCfg() { return LevelsManager::GetSingleData(CfgKey(_CurLv)); }

std::vector<GameParams::StoredInt> GameParams::ToStored() {
    return {{_CurLvKey, _CurLv}, {_RewardLvKey, _RewardLv}, {_BackKey, _FreeBackNum}, {_AddKey, _FreeAddNum}};
}

namespace {
// An invalid value gives the default, not the nearest bound: -3 free undos under _BackKey becomes
// 5, not 0.
int32_t ReadAtLeast(const std::function<int32_t(const char*, int32_t)>& read, const char* key, int32_t def,
                    int32_t min) {
    const int32_t v = read(key, def);
    if (v >= min) return v;
    engine::Log::Error(std::string("water sort: stored ") + key + " = " + std::to_string(v) + " is invalid; using " +
                       std::to_string(def));
    return def;
}
}  // namespace

void GameParams::FromStored(const std::function<int32_t(const char* key, int32_t def)>& read) {
    // Levels start at 1, while the other three may be 0, so a used-up count stays used up.
    _CurLv = ReadAtLeast(read, _CurLvKey, kDefaultCurLv, 1);
    _RewardLv = ReadAtLeast(read, _RewardLvKey, kDefaultRewardLv, 0);
    _FreeBackNum = ReadAtLeast(read, _BackKey, kDefaultFreeBack, 0);
    _FreeAddNum = ReadAtLeast(read, _AddKey, kDefaultFreeAdd, 0);
}

}  // namespace WaterSort
