/*
 * Turns numbers into text and fills placeholders with texts that are already converted. The
 * variadic Format in the header converts each argument through ToText and passes the list to the
 * Format here, which scans the format once from left to right. Literal text and doubled braces are
 * copied, and a placeholder is parsed as an index, an optional width and an optional part after a
 * colon. Problems only set a flag, so the scan goes on and one warning is logged at the end.
 * Number conversion uses std::to_chars, so the locale has no effect.
 */
#include "framework/util/StringFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/Log.h"

namespace {

// Reads a decimal number at s[i..]; false when there is none.
bool ReadNumber(std::string_view s, size_t& i, int64_t& out) {
    size_t start = i;
    int64_t v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        // The value stops growing at seven digits (at most 9999999), so a long run of digits
        // cannot overflow. The digits are still consumed, which leaves i behind the whole number.
        if (v < 1000000) v = v * 10 + (s[i] - '0');  // larger values are out of range anyway
        ++i;
    }
    out = v;
    return i > start;
}

void SkipSpaces(std::string_view s, size_t& i) {
    while (i < s.size() && s[i] == ' ') ++i;
}

// Shortest round-trip digits laid out as .NET does: plain notation for
// exponents from -4 to 14, otherwise "d.dddE+xx".
template <class F>
std::string FloatText(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "\xe2\x88\x9e" : "-\xe2\x88\x9e";
    // Zero is handled apart because the sign of -0 cannot be seen by comparing.
    if (v == 0) return std::signbit(v) ? "-0" : "0";
    char buf[64];
    // Without a precision, to_chars gives the fewest digits that read back as the same F. That is
    // why float is not widened first: 0.1f gives 1e-01, while the same value as a double needs
    // many more digits.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    bool neg = sci[0] == '-';
    if (neg) sci.erase(0, 1);
    size_t e = sci.find('e');
    std::string digits = sci.substr(0, e);
    // The text after the 'e' carries a sign and leading zeros, such as "-05", which atoi reads as
    // -5.
    int exp = std::atoi(sci.c_str() + e + 1);
    // From here the value is digits[0].digits[1..] times ten to the power exp; 123456.75 becomes
    // digits "12345675" with exp 5.
    if (digits.size() > 1) digits.erase(1, 1);  // drop the point
    std::string out = neg ? "-" : "";
    if (exp >= 15 || exp < -4) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        char eb[8];
        auto er = std::to_chars(eb, eb + sizeof eb, exp < 0 ? -exp : exp);
        std::string es(eb, er.ptr);
        // The exponent has at least two digits: 0.00001 gives "1E-05".
        if (es.size() < 2) es = "0" + es;
        out += (exp < 0 ? "E-" : "E+") + es;
    } else if (exp < 0) {
        // For 0.0001 exp is -4, so three zeros go between the point and the digit.
        out += "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
    } else {
        size_t intLen = static_cast<size_t>(exp) + 1;
        // Too few digits for the integer part are filled up with zeros: 100000 has digits "1" and
        // intLen 6, so five zeros follow.
        if (digits.size() <= intLen) {
            out += digits + std::string(intLen - digits.size(), '0');
        } else {
            out += digits.substr(0, intLen) + "." + digits.substr(intLen);
        }
    }
    return out;
}

}  // namespace

std::string StringFormat::ToText(double v) { return FloatText(v); }
std::string StringFormat::ToText(float v) { return FloatText(v); }

std::string StringFormat::ToText(int64_t v) {
    // The longest int64 text, the minimum with its sign, has 20 characters, so the conversion
    // cannot run out of room.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string StringFormat::ToText(uint64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Every branch of the loop moves i forward or leaves the loop, so the scan ends for any format.
std::string StringFormat::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    bool bad = false;
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
            } else {
                bad = true;
                out += '}';
                ++i;
            }
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // Doubled braces are taken before a placeholder is tried: "{{{0}}}" is read as "{{",
        // "{0}", "}}" and gives the argument in braces.
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        size_t close = format.find('}', i + 1);
        // With no closing brace the rest of the text is kept as written, and nothing is left to
        // scan.
        if (close == std::string_view::npos) {
            bad = true;
            out.append(format.substr(i));
            break;
        }
        std::string_view item = format.substr(i + 1, close - i - 1);
        size_t p = 0;
        int64_t index = 0, width = 0;
        bool left = false, ok = true;
        SkipSpaces(item, p);
        // Only digits are accepted, so "{-1}", "{x}" and "{}" fail here and index is never
        // negative.
        ok = ReadNumber(item, p, index);
        SkipSpaces(item, p);
        if (ok && p < item.size() && item[p] == ',') {
            ++p;
            SkipSpaces(item, p);
            // A minus sign before the width means left-aligned, with the padding after the text.
            if (p < item.size() && item[p] == '-') {
                left = true;
                ++p;
            }
            ok = ReadNumber(item, p, width);
            SkipSpaces(item, p);
        }
        bool hasSpec = ok && p < item.size() && item[p] == ':';
        // Anything left over that is not a colon part makes the whole placeholder invalid, as in
        // "{0 x}".
        if (ok && !hasSpec && p != item.size()) ok = false;
        if (!ok || index >= static_cast<int64_t>(args.size())) {
            bad = true;
            out.append(format.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        // Format strings after ':' are not used by the game's texts; the
        // argument is shown as it is.
        if (hasSpec) bad = true;
        const std::string& text = args[static_cast<size_t>(index)];
        // The comparison comes first because the unsigned subtraction would wrap for a text longer
        // than the width. Such a text is not cut.
        size_t pad = width > static_cast<int64_t>(text.size()) ? static_cast<size_t>(width) - text.size() : 0;
        if (!left) out.append(pad, ' ');
        out += text;
        if (left) out.append(pad, ' ');
        i = close + 1;
    }
    if (bad) engine::Log::Warning("StringFormat: bad format \"" + std::string(format) + "\"");
    return out;
}
