#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/water/model/WaterData.h"
#include "framework/tables/TableField.h"

// A row of the table "levels/lvdata": one level's bottles and their contents.
class Levels {
public:
    // More bottles than this is no level a phone can show; the cap keeps a
    // broken Count from allocating without bound.
    static constexpr int32_t kMaxBottles = 64;
    static constexpr int32_t kUnits = 4;

    int32_t ID = 0;
    int32_t Count = 0;
    // Bottle entries split by "|", unit values by ",", top unit first.
    std::string Desc;
    int32_t Column = 0;

    int32_t Key() const { return ID; }
    static const TableFields<Levels>& Fields();

    // The parsed Desc, built on the first call; empty when Desc is malformed.
    const std::vector<WaterData>& GetWater() const;
    // Why the row cannot be played (logged once); empty when it can.
    const std::string& Fault() const;

private:
    void Parse() const;

    mutable std::optional<std::vector<WaterData>> _WaterData;
    mutable std::string _Fault;
};
