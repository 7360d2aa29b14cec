#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/exp/Exp.h"
#include "framework/tables/TableBaseManager.h"

// The "Exp" table: what each player level needs.
class ExpManager : public TableBaseManager<ExpManager, Exp> {
public:
    // The levels the main window's locks sum over must all be present.
    static constexpr int32_t RequiredLevels = 98;

    bool Open() const override { return true; }
    std::string GetTableName() const override { return "Exp"; }

    // Checks the rows once they are loaded: a missing level or a need that is
    // not positive is logged (such a row counts as 0).
    void SetDataMap() override;

    // The need of one level, never below 0; nothing when the level has no row.
    static const Exp* GetRow(int32_t level) { return GetSingleData(level); }
    static int32_t NeedOf(const Exp& row) { return row._Exp > 0 ? row._Exp : 0; }

    // The experience of levels 1 to key summed; 0 below 1. A missing or
    // non-positive row adds nothing.
    static int32_t GetSumExp(int32_t key);
    // The highest level the table has a row for (0 when it has none).
    static int32_t TopLevel();

    // Forgets the loaded rows (tests point the table at other data).
    void Unload() {
        array.reset();
        mKeyItemMap.clear();
        prefix_.clear();
    }

private:
    // prefix_[k]: the experience of levels 1 to k, so a sum never walks the levels.
    std::vector<int64_t> prefix_;
};
