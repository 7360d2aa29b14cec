#pragma once
#include <cstdint>

#include "framework/tables/TableBase.h"
#include "framework/tables/TableField.h"

// A row of the "theme" table: one background (Index 0) or tile-face set
// (Index 1), its coin price and whether a video unlocks it.
class Theme : public TableBase {
public:
    int32_t ID = 0;  // theme number minus 1
    int32_t Index = 0;
    int32_t Coin = 0;
    int32_t Video = 0;

    int32_t Key() const override { return ID + Index * 10000; }
    bool IsFree() const { return Coin <= 0 && Video <= 0; }
    static const TableFields<Theme>& Fields();
};
