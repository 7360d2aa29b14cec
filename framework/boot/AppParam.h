#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/bus/Vector2.h"

// Screen geometry and a few app-wide values.
class AppParam {
public:
    static int32_t _ScreenWidth;   // pixels
    static int32_t _ScreenHeight;  // pixels, less the top inset
    // Screen size in design pixels (truncated).
    static int32_t GUIBaseWidth();
    static int32_t GUIBaseHeight();
    // The centre of the usable screen in design pixels.
    static Vector2 offxy;
    static int32_t _CoinTopLayer;
    static int32_t _DefultTopHeight;
    static std::string _PrivacyURL;
    static int32_t _UseTip;

    static void InitUseTip();

    // Fixes the screen values from width, height and top inset in pixels.
    static void SetScreen(int32_t width, int32_t height, int32_t inset);

    // The UI toolkit's content scale factor; the toolkit registers its source.
    // Without one (or with a value that is not positive) the factor is 1.
    static std::function<float()> ContentScaleSource;
    static float ContentScaleFactor();
};
