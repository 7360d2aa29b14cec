#pragma once
#include <vector>

#include "framework/tables/TableBaseManager.h"
#include "games/dormant/BoxColor.h"
#include "gui/GuiTypes.h"

struct BigData;

class BoxColorManager : public TableBaseManager<BoxColorManager, BoxColor> {
public:
    bool Open() const override { return true; }
    std::string GetTableName() const override { return "BoxColor"; }

    // Every row; empty when the table cannot be read.
    static std::vector<BoxColor> GetDatas();
    // The colour of a box value: row GetIndex() mod the row count. Without
    // rows, or with a row that is missing or not a colour, the default
    // colour (logged).
    static gui::Color GetColor(const BigData& score);
    static gui::Color DefaultColor() { return {0xEE, 0xE4, 0xDA, 0xFF}; }
};
