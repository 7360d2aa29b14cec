/*
 * Rounding and integer division with a defined result where plain C++ has none: a zero divisor,
 * the minimum divided by -1, and a double outside int32. RoundToInt builds on Round, and the
 * 32-bit and 64-bit Div and Mod share one template for each operation.
 */
#include "framework/util/CSharpMath.h"

#include <cmath>
#include <limits>

#include "engine/Log.h"

double CSharpMath::Round(double v) {
    if (!std::isfinite(v)) return v;
    double f = std::floor(v);
    double diff = v - f;
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    // Here v is exactly halfway: 2.5 has f = 2, which is even and stays; 3.5 has f = 3, which is
    // odd and gives 4.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

int32_t CSharpMath::RoundToInt(double v) {
    if (std::isnan(v)) return 0;
    double r = Round(v);
    // The clamp must come before the cast, because casting an out-of-range double to int32 is
    // undefined.
    if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

namespace {
template <class T>
T DivT(T a, T b) {
    if (b == 0) {
        engine::Log::Error("CSharpMath: division by zero");
        return 0;
    }
    // The true quotient is one above the maximum, so the division itself would overflow.
    if (b == -1 && a == std::numeric_limits<T>::min()) return a;
    return a / b;
}
template <class T>
T ModT(T a, T b) {
    if (b == 0) {
        engine::Log::Error("CSharpMath: remainder by zero");
        return 0;
    }
    if (b == -1) return 0;
    return a % b;
}
}  // namespace

int32_t CSharpMath::Div(int32_t a, int32_t b) { return DivT(a, b); }
int32_t CSharpMath::Mod(int32_t a, int32_t b) { return ModT(a, b); }
int64_t CSharpMath::Div(int64_t a, int64_t b) { return DivT(a, b); }
int64_t CSharpMath::Mod(int64_t a, int64_t b) { return ModT(a, b); }
