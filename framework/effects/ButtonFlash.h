#pragma once
#include "framework/theme/ShaderUtils.h"

namespace gui { class GImage; }

// Draws the button-flash material: a bright band, the picture added onto
// itself inside the band (so it keeps the picture's outline), sweeps across
// at the material's angle in the loop time, then rests for the interval.
class ButtonFlash {
public:
    // Registers Apply as the way pictures take the flash material.
    static void Install();
    // Puts a shine layer right above image in its parent (replacing an earlier one).
    static void Apply(gui::GImage* image, const Morrowfen::ShaderUtils::Material& m);
    // How far the band has crossed `seconds` after the material was given,
    // from 0 (before the picture) to 1 (past it); negative while it rests.
    static float Progress(double seconds, float loopTime, int32_t interval);
};
