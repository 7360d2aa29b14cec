#pragma once
#include <cstdint>
#include <string>

#include "framework/tables/TableBaseManager.h"
#include "games/mahjong/Theme.h"

// The "theme" table.
class ThemeManager : public TableBaseManager<ThemeManager, Theme> {
public:
    bool Open() const override { return true; }
    std::string GetTableName() const override { return "theme"; }
    // The row of theme n (1-based) of a kind, or null.
    static const Theme* Row(int32_t kind, int32_t n) { return GetSingleData(kind * 10000 + n - 1); }
};
