/*
 * Turns a table row's colour text into four bytes on first use and keeps the result.
 */
#include "games/water/model/BottleColor.h"

#include <charconv>

#include "engine/Log.h"

const TableFields<BottleColor>& BottleColor::Fields() {
    static const TableFields<BottleColor> f = {
        {"ID", &BottleColor::ID},
        {"Value", &BottleColor::Value},
    };
    return f;
}

WaterSort::WaterColor BottleColor::GetColor() const {
    if (_LoadColor) return _Color;
    // Set before parsing, so a bad text is logged once and later changes to Value have no effect.
    _LoadColor = true;
    if (ID == 0) {
        _Color = {0, 0, 0, 0};
    } else if (!ParseHtml(Value, _Color)) {
        engine::Log::Error("Color row " + std::to_string(ID) + ": \"" + Value + "\" is no HTML colour");
        _Color = {};
    }
    return _Color;
}

bool BottleColor::ParseHtml(const std::string& text, WaterSort::WaterColor& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 255 for the short form: "#FF8000" gives 255, 128, 0, 255.
    uint8_t ch[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* p = text.data() + 1 + i * 2;
        auto r = std::from_chars(p, p + 2, ch[i], 16);
        // The end check refuses a pair such as "1G", where parsing stops after one digit.
        if (r.ec != std::errc() || r.ptr != p + 2) return false;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}
