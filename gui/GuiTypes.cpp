/*
 * Converts colours to and from hex text, with the alpha digits optional in both directions.
 */
#include "gui/GuiTypes.h"

#include <charconv>

namespace gui {

bool Color::Parse(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    uint32_t v = 0;
    auto [p, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), v, 16);
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and is
    // refused here.
    if (ec != std::errc() || p != text.data() + text.size()) return false;
    if (text.size() == 7) {
        // Each cast keeps the low byte: "#FF8000" gives 255, 128, 0.
        out = {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), 255};
    } else {
        out = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    }
    return true;
}

std::string Color::ToHex() const {
    static const char* hex = "0123456789ABCDEF";
    std::string s = "#";
    for (uint8_t c : {r, g, b}) {
        s += hex[c >> 4];
        s += hex[c & 15];
    }
    if (a != 255) {
        s += hex[a >> 4];
        s += hex[a & 15];
    }
    return s;
}

}  // namespace gui
