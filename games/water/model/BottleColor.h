#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/water/model/WaterColor.h"
#include "framework/tables/TableField.h"

// A row of the table "Color": the colour of one unit id.
class BottleColor {
public:
    int32_t ID = 0;
    // "#RRGGBB" or "#RRGGBBAA"; the tutorial labels put this text in colour tags.
    std::string Value;

    int32_t Key() const { return ID; }
    static const TableFields<BottleColor>& Fields();

    // Row 0 (the empty unit) is transparent whatever its Value; an unreadable
    // Value is logged and shows white. Kept after the first call.
    WaterSort::WaterColor GetColor() const;
    // "#RRGGBB" or "#RRGGBBAA"; false (out unchanged) on anything else.
    static bool ParseHtml(const std::string& text, WaterSort::WaterColor& out);

private:
    mutable bool _LoadColor = false;
    mutable WaterSort::WaterColor _Color;
};
