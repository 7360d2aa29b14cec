#pragma once
#include <cstdint>

#include <SDL.h>

#include "engine/SoftwareTarget.h"

namespace engine {

// Textured triangles blended straight into a software target, pixel for
// pixel as SDL 2's software renderer draws SDL_RenderGeometry triangles
// (vertices snapped to whole pixels, pixel centres inside by the top-left
// rule, the nearest texel from the snapped texel corners, colour and alpha
// modulated and blended in whole numbers). It is several times faster: the
// texel steps are carried along a row instead of divided out per pixel, a
// row only visits the pixels inside, and clear texels are skipped (blending
// them changes nothing).
//
// `idx` holds `n` indices, three per triangle. Blend is SDL's BLEND or ADD.
// Returns false, having drawn nothing, where the triangles are beyond what it
// draws exactly (texture coordinates outside 0..1, coordinates so large that
// SDL's own sums overflow): draw those through SDL.
bool DrawSoftTriangles(const SoftwareTarget& target, const TexturePixels& tex, SDL_BlendMode blend,
                       const SDL_Vertex* v, int nv, const int* idx, int n);

// Whether SDL 2's software renderer, given the quad v[0..3] as the triangles
// (0, 1, 2) and (0, 2, 3), takes it for an upright rectangle of one colour
// and draws it as a (scaled) copy instead of two triangles. DrawSoftTriangles
// draws triangles only, so such a quad is left to SDL.
bool SdlCopiesQuad(const SDL_Vertex v[4]);

// The eight-pixel loop (where the processor has AVX2) on or off; both draw
// the same pixels. For tests.
void SetSoftTrianglesSimd(bool on);

}  // namespace engine
