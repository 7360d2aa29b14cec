#include "shell/exp/ExpManager.h"

#include <cstdint>
#include <string>

#include "engine/Log.h"

void ExpManager::SetDataMap() {
    TableBaseManager::SetDataMap();
    for (const Exp& row : *array)
        if (row._Exp <= 0)
            engine::Log::Error("Exp table: level " + std::to_string(row._ID) + " needs " + std::to_string(row._Exp) +
                               " experience (not positive); it counts as 0");
    std::string missing;
    for (int32_t lv = 1; lv <= RequiredLevels; ++lv)
        if (!mKeyItemMap.count(lv)) missing += (missing.empty() ? "" : ", ") + std::to_string(lv);
    if (!missing.empty()) engine::Log::Error("Exp table: no row for level(s) " + missing + "; they count as 0");
}

int32_t ExpManager::GetSumExp(int32_t key) {
    int64_t sum = 0;
    for (int32_t lv = 1; lv <= key; ++lv)
        if (const Exp* row = GetSingleData(lv)) sum += NeedOf(*row);
    return sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
}
