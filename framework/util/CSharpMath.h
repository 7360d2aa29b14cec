#pragma once
#include <cstdint>

// Arithmetic with the results the game's numbers were designed with.
class CSharpMath {
public:
    // Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static double Round(double v);
    // Round, then to int32 (clamped to the int32 range; NaN gives 0).
    static int32_t RoundToInt(double v);

    // Integer division and remainder truncating toward zero. Division by zero
    // is logged and gives 0 instead of stopping the app; the one overflowing
    // case (min / -1) gives min and remainder 0.
    static int32_t Div(int32_t a, int32_t b);
    static int32_t Mod(int32_t a, int32_t b);
    static int64_t Div(int64_t a, int64_t b);
    static int64_t Mod(int64_t a, int64_t b);
    // Sums of stored counters and scores stop at the ends of the range rather
    // than overflow (a stored value may already sit at the top).
    static int32_t SatAdd(int32_t a, int64_t b) {
        int64_t s = static_cast<int64_t>(a) + b;
        return s > INT32_MAX ? INT32_MAX : s < INT32_MIN ? INT32_MIN : static_cast<int32_t>(s);
    }
};
