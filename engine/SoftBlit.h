#pragma once
#include <SDL.h>

#include "engine/SoftwareTarget.h"

namespace engine {

// An unscaled copy of part of a texture blended onto a software target,
// pixel for pixel as SDL 2's software renderer blends it (SDL_RenderCopy of
// an ARGB8888 texture in BLEND mode at 1:1): with no tint, its pixel-alpha
// blitter (whole-texel copies at full alpha, nothing at none, the rest in
// 1/256ths); with a colour or alpha tint, its general blitter (tint, then
// alpha, in 1/255ths). Several times faster than SDL, the rows eight pixels
// at a time where the processor allows.
//
// `s` is the texture's rectangle (within it), (dx, dy) where its top-left
// lands; the target's clip holds. Returns false, having drawn nothing, for a
// blend it does not draw (anything but BLEND) or a rectangle outside the
// texture: draw those through SDL.
bool BlitSoft(const SoftwareTarget& target, const TexturePixels& tex, const SDL_Rect& s, int dx, int dy,
              SDL_Color tint, SDL_BlendMode blend);

// The eight-pixel loop (where the processor has AVX2) on or off; both draw
// the same pixels. For tests.
void SetSoftBlitSimd(bool on);

}  // namespace engine
