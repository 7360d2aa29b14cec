/*
 * Plays through PlayUiLocal, which also books the return.
 */
#include "framework/effects/Lipao.h"

Lipao* Lipao::SetValue(Vector2 pos, int32_t x, int32_t y) {
    PlayUiLocal(pos, static_cast<float>(x), static_cast<float>(y));
    return this;
}
