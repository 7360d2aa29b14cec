#pragma once
#include "framework/tables/TableBaseManager.h"
#include "games/water/model/BottleColor.h"

// The unit colours of "Color" by ID.
class BottleColorManager : public TableBaseManager<BottleColorManager, BottleColor> {
public:
    bool Open() const override { return true; }
    std::string GetTableName() const override { return "Color"; }
};
