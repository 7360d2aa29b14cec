#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/tables/TabelLoadData.h"
#include "framework/tables/TableBase.h"

// Base of every table manager: loads its table on first use, keeps the rows
// and a key -> row map. A table that could not be read is tried again on the
// next request.
//
// A concrete manager is three lines:
//   class SoundManager : public TableBaseManager<SoundManager, Sound> {
//   public:
//       bool Open() const override { return true; }
//       std::string GetTableName() const override { return "sound"; }
//   };
// and is reached as SoundManager::GetSingleData(id) or SoundManager::instance().
template <class TManager, class TRow>
class TableBaseManager {
public:
    using Row = TRow;

    virtual ~TableBaseManager() = default;

    // The single instance, made on first use.
    static TManager& instance() {
        static TManager inst;
        return inst;
    }
    // The row with that key, or null.
    static const TRow* GetSingleData(int32_t key) { return instance()._GetSingleData(key); }

    // A manager that is not open serves nothing.
    virtual bool Open() const { return false; }
    virtual std::string GetTableName() const = 0;

    // The rows, loading them on the first call; null when not open or unreadable.
    virtual const std::vector<TRow>* _GetData() {
        if (!Open()) return nullptr;
        if (array) return &*array;
        array = TabelLoadData::ProcessTable<TRow>(GetTableName());
        if (array && !array->empty()) SetDataMap();
        return array ? &*array : nullptr;
    }

    // Forgets the loaded rows; the next lookup reads the table again (tests
    // that swap the resources folder).
    void Unload() {
        array.reset();
        mKeyItemMap.clear();
    }

    // Of two rows with the same key the later one wins.
    virtual void SetDataMap() {
        mKeyItemMap.clear();
        if (!array) return;
        for (size_t i = 0; i < array->size(); ++i) mKeyItemMap[(*array)[i].Key()] = i;
    }

    virtual const TRow* _GetSingleData(int32_t key) {
        const std::vector<TRow>* rows = _GetData();
        if (!rows) return nullptr;
        auto it = mKeyItemMap.find(key);
        return it == mKeyItemMap.end() ? nullptr : &(*rows)[it->second];
    }

protected:
    std::optional<std::vector<TRow>> array;
    std::unordered_map<int32_t, size_t> mKeyItemMap;
};
