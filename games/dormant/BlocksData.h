#pragma once
#include <cstdint>
#include <string>

#include "framework/tables/TableBase.h"
#include "framework/tables/TableField.h"

// A row of a level table: "size" is width^height, "mapdata" the cells and
// "order" the piece order, each separated by "^".
struct BlocksData : TableBase {
    int32_t id = 0;
    std::string size;
    std::string mapdata;
    std::string order;

    int32_t Key() const override { return id; }
    static const TableFields<BlocksData>& Fields();
};
