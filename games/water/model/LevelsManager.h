#pragma once
#include "games/water/model/Levels.h"
#include "games/water/model/WaterTableManager.h"

// The level rows of "levels/lvdata" by ID.
class LevelsManager : public WaterSort::WaterTableManager<LevelsManager, Levels> {
public:
    std::string GetTableName() const override { return "levels/lvdata"; }
};
