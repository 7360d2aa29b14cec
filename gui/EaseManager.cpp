/*
 * Maps elapsed time to an eased ratio and turns curve names from text into curve values. Both
 * functions are stateless: Evaluate first reduces t and d to a progress p strictly between 0 and
 * 1, then applies one formula per curve. Parse strips a name to lower-case letters and looks it up
 * in a table.
 */
#include "gui/EaseManager.h"

#include <cctype>
#include <cmath>

namespace gui {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
}

float EaseManager::Evaluate(EaseType type, float t, float d) {
    // Tested before the division: a zero or negative duration counts as already finished.
    if (d <= 0) return 1;
    float p = t / d;
    // Exact ends matter for curves that only come close to them: ExpoIn's formula gives 2^-10,
    // about 0.001, at p = 0.
    if (p <= 0) return 0;
    if (p >= 1) return 1;
    switch (type) {
        case EaseType::Linear: return p;
        case EaseType::SineIn: return 1 - std::cos(p * kPi / 2);
        case EaseType::SineOut: return std::sin(p * kPi / 2);
        case EaseType::SineInOut: return -0.5f * (std::cos(kPi * p) - 1);
        case EaseType::QuadIn: return p * p;
        case EaseType::QuadOut: return -p * (p - 2);
        case EaseType::QuadInOut:
            if (p < 0.5f) return 2 * p * p;
            // Second half, joined to the first at 0.5: p = 0.75 gives -0.5 * (0.5 * -1.5 - 1) =
            // 0.875.
            return -0.5f * ((2 * p - 1) * (2 * p - 3) - 1);
        case EaseType::CubicIn: return p * p * p;
        case EaseType::CubicOut: { float q = p - 1; return q * q * q + 1; }
        case EaseType::CubicInOut: {
            float q = p * 2;
            if (q < 1) return 0.5f * q * q * q;
            q -= 2;
            return 0.5f * (q * q * q + 2);
        }
        case EaseType::CircIn: return -(std::sqrt(1 - p * p) - 1);
        case EaseType::CircOut: { float q = p - 1; return std::sqrt(1 - q * q); }
        case EaseType::CircInOut: {
            float q = p * 2;
            if (q < 1) return -0.5f * (std::sqrt(1 - q * q) - 1);
            q -= 2;
            return 0.5f * (std::sqrt(1 - q * q) + 1);
        }
        case EaseType::ExpoIn: return std::pow(2.0f, 10 * (p - 1));
        case EaseType::ExpoOut: return 1 - std::pow(2.0f, -10 * p);
        case EaseType::ExpoInOut:
            if (p < 0.5f) return 0.5f * std::pow(2.0f, 20 * p - 10);
            return 1 - 0.5f * std::pow(2.0f, -20 * p + 10);
        // Back curves leave the 0..1 range, so callers must accept that: p = 0.5 gives 0.25 *
        // (1.35079 - 1.70158), about -0.088.
        case EaseType::BackIn: return p * p * ((kBack + 1) * p - kBack);
        case EaseType::BackOut: { float q = p - 1; return q * q * ((kBack + 1) * q + kBack) + 1; }
        case EaseType::BackInOut: {
            float s = kBack * 1.525f;
            float q = p * 2;
            if (q < 1) return 0.5f * (q * q * ((s + 1) * q - s));
            q -= 2;
            return 0.5f * (q * q * ((s + 1) * q + s) + 2);
        }
    }
    // A value outside the enum moves linearly.
    return p;
}

// Digits, spaces and punctuation are dropped, so "Cubic In-Out" becomes "cubicinout". On failure
// out keeps its old value, which lets a caller preset a default.
bool EaseManager::Parse(const std::string& name, EaseType& out) {
    std::string n;
    for (char c : name)
        if (std::isalpha(static_cast<unsigned char>(c))) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const struct { const char* n; EaseType t; } table[] = {
        {"linear", EaseType::Linear},
        {"sinein", EaseType::SineIn}, {"sineout", EaseType::SineOut}, {"sineinout", EaseType::SineInOut},
        {"quadin", EaseType::QuadIn}, {"quadout", EaseType::QuadOut}, {"quadinout", EaseType::QuadInOut},
        {"cubicin", EaseType::CubicIn}, {"cubicout", EaseType::CubicOut}, {"cubicinout", EaseType::CubicInOut},
        {"circin", EaseType::CircIn}, {"circout", EaseType::CircOut}, {"circinout", EaseType::CircInOut},
        {"backin", EaseType::BackIn}, {"backout", EaseType::BackOut}, {"backinout", EaseType::BackInOut},
        {"expoin", EaseType::ExpoIn}, {"expoout", EaseType::ExpoOut}, {"expoinout", EaseType::ExpoInOut},
    };
    for (auto& e : table)
        if (n == e.n) {
            out = e.t;
            return true;
        }
    return false;
}

}  // namespace gui
