#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "games/water/model/WaterTable.h"

namespace WaterSort {

// A table of rows by key, read on the first request and kept for the run. A
// table that could not be read is tried again on the next request.
template <class TManager, class TRow>
class WaterTableManager {
public:
    virtual ~WaterTableManager() = default;

    static TManager& instance() {
        static TManager inst;
        return inst;
    }
    // The row with that key, or null.
    static const TRow* GetSingleData(int32_t key) { return instance()._GetSingleData(key); }

    virtual std::string GetTableName() const = 0;

    // Every row in file order, or null when the table cannot be read.
    const std::vector<TRow>* _GetData() {
        if (array) return &*array;
        auto text = WaterTable::LoadTable(GetTableName());
        if (!text) return nullptr;
        auto rows = WaterTable::Read<TRow>(*text, GetTableName(), TRow::Fields());
        if (!rows || rows->empty()) return nullptr;
        array = std::move(rows);
        // Of two rows with the same key the later one wins.
        mKeyItemMap.clear();
        for (size_t i = 0; i < array->size(); ++i) mKeyItemMap[(*array)[i].Key()] = i;
        return &*array;
    }

    const TRow* _GetSingleData(int32_t key) {
        const std::vector<TRow>* rows = _GetData();
        if (!rows) return nullptr;
        auto it = mKeyItemMap.find(key);
        return it == mKeyItemMap.end() ? nullptr : &(*rows)[it->second];
    }

protected:
    std::optional<std::vector<TRow>> array;
    std::unordered_map<int32_t, size_t> mKeyItemMap;
};

}  // namespace WaterSort
