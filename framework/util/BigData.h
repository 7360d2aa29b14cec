#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// A non-negative decimal number in two words: _Value1 * 10^18 + _Value2.
// It is shown, compared for equality and sized; it has no other arithmetic.
struct BigData {
    int64_t _Value1 = 0;  // high part, in units of 10^18
    int64_t _Value2 = 0;  // low part

    BigData() = default;
    // Not normalised: _Value2 may exceed 10^18 - 1.
    BigData(int64_t v) : _Value2(v) {}
    // A text of decimal digits; a part that does not parse as a 64-bit integer gives 0.
    explicit BigData(std::string_view v);

    bool operator==(const BigData& o) const = default;

    // All digits, with a "," before every group of three from the right when hasSign.
    std::string ToLongNum(bool hasSign) const;
    // The leading digits with a magnitude suffix (1999 -> "1K", 1234567 -> "1M").
    std::string ToShortNum() const;
    // The bit length of the value, 1 for 0 and 1.
    int32_t GetIndex() const;
    // The "BoxNum" display text for this value's index.
    std::string _BoxNum() const;

private:
    std::string Digits() const;
};
