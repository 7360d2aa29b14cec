#pragma once
#include "games/water/model/BottleColor.h"
#include "games/water/model/WaterTableManager.h"

// The unit colours of "Color" by ID.
class BottleColorManager : public WaterSort::WaterTableManager<BottleColorManager, BottleColor> {
public:
    std::string GetTableName() const override { return "Color"; }
};
