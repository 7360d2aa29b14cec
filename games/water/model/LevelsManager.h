#pragma once
#include "framework/tables/TableBaseManager.h"
#include "games/water/model/Levels.h"

// The level rows of "levels/lvdata" by ID.
class LevelsManager : public TableBaseManager<LevelsManager, Levels> {
public:
    bool Open() const override { return true; }
    std::string GetTableName() const override { return "levels/lvdata"; }
};
