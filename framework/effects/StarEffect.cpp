/*
 * Hands placement, showing and the timed return to PlayUiLocal.
 */
#include "framework/effects/StarEffect.h"

StarEffect* StarEffect::SetValue(Vector2 pos, float x, float y) {
    PlayUiLocal(pos, static_cast<float>(x), static_cast<float>(y));
    return this;
}
