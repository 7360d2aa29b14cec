/*
 * Turns the loaded rows into running sums, so the experience up to a level is one lookup.
 * SetDataMap logs the bad rows and fills prefix_, which TopLevel and GetSumExp then read.
 * GetSumExp goes through TopLevel, whose lookup loads the table first.
 */
#include "shell/exp/ExpManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Log.h"

namespace {
constexpr int32_t kMaxLevel = 100000;
}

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
    // Levels run from 1 to the highest row (bounded, so a stray key cannot
    // make the sums huge).
    int32_t top = 0;
    for (const Exp& row : *array)
        if (row._ID > top && row._ID <= kMaxLevel) top = row._ID;
    // Slot 0 stays 0: needs of 10, 20 and 30 give {0, 10, 30, 60}.
    prefix_.assign(static_cast<size_t>(top) + 1, 0);
    for (int32_t lv = 1; lv <= top; ++lv) {
        auto it = mKeyItemMap.find(lv);
        prefix_[static_cast<size_t>(lv)] =
            prefix_[static_cast<size_t>(lv) - 1] + (it == mKeyItemMap.end() ? 0 : NeedOf((*array)[it->second]));
    }
}

int32_t ExpManager::TopLevel() {
    GetSingleData(1);  // loads the table when it is not yet
    auto& p = instance().prefix_;
    return p.empty() ? 0 : static_cast<int32_t>(p.size()) - 1;
}

int32_t ExpManager::GetSumExp(int32_t key) {
    if (key < 1) return 0;
    int32_t top = TopLevel();
    if (top == 0) return 0;
    // A key above the highest level gets the sum of the whole table.
    int64_t sum = instance().prefix_[static_cast<size_t>(std::min(key, top))];
    // The sums are 64-bit, so one that is too large is capped here instead of wrapping.
    return sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
}
