#pragma once
#include <string>

#include "framework/tables/TableBaseManager.h"
#include "framework/util/BoxNum.h"

struct BigData;

class BoxNumManager : public TableBaseManager<BoxNumManager, BoxNum> {
public:
    bool Open() const override { return true; }
    std::string GetTableName() const override { return "BoxNum"; }

    // The display text of the row keyed by score.GetIndex(); empty (logged)
    // when the table has no such row.
    static std::string GetValue(const BigData& score);
};
