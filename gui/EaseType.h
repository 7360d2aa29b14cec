#pragma once

namespace gui {

// Easing curves. Values are stable: packages name them by text, code by value.
enum class EaseType : int {
    Linear = 0,
    SineIn = 1, SineOut = 2, SineInOut = 3,
    QuadIn = 4, QuadOut = 5, QuadInOut = 6,
    CubicIn = 7, CubicOut = 8, CubicInOut = 9,
    CircIn = 10, CircOut = 11, CircInOut = 12,
    BackIn = 13, BackOut = 14, BackInOut = 15,
    ExpoIn = 16, ExpoOut = 17, ExpoInOut = 18,
};

}  // namespace gui
