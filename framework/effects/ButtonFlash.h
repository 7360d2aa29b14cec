#pragma once
#include "framework/theme/ShaderUtils.h"

namespace gui { class GImage; }

// Draws the button-flash material: a white band, added onto the picture and
// clipped to it, sweeps across at the material's angle every loop, then rests
// for the interval.
class ButtonFlash {
public:
    // Registers Apply as the way pictures take the flash material.
    static void Install();
    // Puts a shine layer right above image in its parent (replacing an earlier one).
    static void Apply(gui::GImage* image, const Morrowfen::ShaderUtils::Material& m);
    // Where the band's centre is at time s, from 0 (before the picture) to 1
    // (past it); negative while resting between sweeps.
    static float Progress(double seconds, float loopTime, int32_t interval);
};
