#pragma once
#include <cstdint>

// The praise after a placement, by the number of lines it cleared.
struct ElsPraise {
    enum class Level : int32_t { NONE = 0, GOOD = 1, GREAT = 2, PERFECT = 3 };

    Level level = Level::NONE;
    // The window's shake.
    float amplitude = 0.0f;
    float seconds = 0.0f;
    // Transition of the praise component and its sound; empty for none.
    const char* transition = "";
    const char* sound = "";

    static ElsPraise For(int32_t lines) {
        if (lines < 2) return {};
        if (lines == 2) return {Level::GOOD, 2.6f, 0.2f, "show", "通用-good"};
        if (lines == 3) return {Level::GREAT, 3.9f, 0.3f, "show2", "通用-great"};
        return {Level::PERFECT, 1.3f * static_cast<float>(lines), 0.5f, "show3", "通用-perfect"};
    }
    // The praise text shows this long after the shake begins.
    static constexpr float kShowDelay = 0.22f;
};
