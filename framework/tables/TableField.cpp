/*
 * Converts the text of one cell to a member's type. Number cells are trimmed, parsed in full into
 * a local and copied out only on success, so a bad cell leaves the row's default in place. Text
 * cells cannot fail.
 */
#include "framework/tables/TableField.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Decimal text as the number parsers accept it: surrounding white space and a
// leading '+' are allowed; anything else left over is a bad cell.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    // from_chars takes '-' but no '+', so "+2" becomes "2"; "+-2" keeps its sign and is refused.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

template <class T>
bool ParseInt(std::string_view cell, T& out) {
    cell = Trim(cell);
    if (cell.empty()) return false;
    // Parsed in 64 bits so that the range check sees the real value: 256 for a byte is refused,
    // not wrapped to 0.
    int64_t v = 0;
    auto r = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    if (r.ec != std::errc() || r.ptr != cell.data() + cell.size()) return false;
    if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) || v > static_cast<int64_t>(std::numeric_limits<T>::max()))
        return false;
    out = static_cast<T>(v);
    return true;
}

template <class T>
bool ParseFloat(std::string_view cell, T& out) {
    cell = Trim(cell);
    if (cell.empty()) return false;
    T v{};
    auto r = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    // from_chars reads "inf" and "nan", so they are refused here; "1,5" stops at the comma and
    // fails the end check.
    if (r.ec != std::errc() || r.ptr != cell.data() + cell.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

bool TableCell::ToInt32(std::string_view cell, int32_t& out) { return ParseInt(cell, out); }
bool TableCell::ToUInt16(std::string_view cell, uint16_t& out) { return ParseInt(cell, out); }
bool TableCell::ToByte(std::string_view cell, uint8_t& out) { return ParseInt(cell, out); }
bool TableCell::ToSingle(std::string_view cell, float& out) { return ParseFloat(cell, out); }
bool TableCell::ToDouble(std::string_view cell, double& out) { return ParseFloat(cell, out); }

std::string TableCell::ToString(std::string_view cell) {
    std::string s;
    s.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        s += cell[i];
        // Skips the second quote of a pair, so three quotes in a row give two.
        if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') ++i;
    }
    // Looks at the text after pairs have shrunk, so a cell of just two quotes is now one quote and
    // stays.
    if (s.size() > 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}
