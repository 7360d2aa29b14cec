#pragma once
#include <cstdint>
#include <string>

#include "framework/tables/TableBase.h"
#include "framework/tables/TableField.h"

// A row of "BoxNum": the display text for one magnitude index.
struct BoxNum : TableBase {
    int32_t _ID = 0;
    std::string _Data;

    int32_t Key() const override { return _ID; }
    static const TableFields<BoxNum>& Fields();
};
