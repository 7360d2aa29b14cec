#pragma once
#include <cstdint>
#include <string>

#include "framework/tables/TableBase.h"
#include "framework/tables/TableField.h"

// A row of "BoxColor": the colour of boxes of one magnitude index.
struct BoxColor : TableBase {
    int32_t _ID = 0;
    std::string _Value;  // "#RRGGBB"

    int32_t Key() const override { return _ID; }
    static const TableFields<BoxColor>& Fields();
};
