#pragma once
#include <cstdint>

#include "gui/GuiTypes.h"

struct SDL_Renderer;

namespace gui {

// A translucent solid colour blended over an upright rectangle (dims, shades),
// written straight into the software renderer's surface instead of through
// SDL's fill, which costs about 4 ms for a full screen.
//
// SDL blends a constant colour per channel: each result depends only on that
// channel of the pixel below. So SDL itself is asked once per colour, on a
// small surface holding every value 0..255, and the answers are kept as
// tables; our loop applies them. The pixels are SDL's by construction.
namespace SolidFill {

// Draws what SDL_RenderGeometry draws for the quad (x0,y0) (x1,y0) (x1,y1)
// (x0,y1), indices 0,1,2, 0,2,3, one colour, blend mode BLEND: SDL takes that
// shape for a rectangle fill. False (nothing drawn) where our loop cannot be
// exact (not the headless software surface, scaled, a render target, direct
// drawing off): draw through SDL then.
bool FillRect(SDL_Renderer* r, float x0, float y0, float x1, float y1, Color c);

// The per-channel answers SDL gives for colour c: out = table[ch][in], with
// ch 0..3 = blue, green, red, alpha (the byte order of an ARGB8888 pixel).
// Null when SDL could not be asked (logged).
struct Tables {
    uint8_t t[4][256];
    // Every channel is (in * k) / 255 + add[ch]: the vector loop applies it.
    bool linear = false;
    uint16_t k = 0;
    uint16_t add[4] = {0, 0, 0, 0};
};
const Tables* TablesFor(Color c);

// Applies t to the w x h pixels at p (stride in pixels), with the vector loop
// when it holds; `vector` false forces the table loop (tests compare them).
void Apply(const Tables& t, uint32_t* p, int stride, int w, int h, bool vector = true);

// Kept tables (tests, memory).
size_t KeptTables();
void ClearTables();

}  // namespace SolidFill

}  // namespace gui
