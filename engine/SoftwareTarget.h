#pragma once
#include <cstdint>

#include <SDL.h>

namespace engine {

// The pixels behind a software renderer, for the few loops we draw faster
// than SDL does (particles, translucent fills). Such a loop must draw exactly
// the picture SDL would, so it only runs where that can be checked: an
// ARGB8888 surface, drawn 1:1, with no render target.
struct SoftwareTarget {
    uint32_t* pixels = nullptr;
    int stride = 0;      // in pixels
    int w = 0, h = 0;
    SDL_Rect clip{};     // where drawing may land: the renderer's clip within the surface
};

// A texture's pixels as we keep them beside it: ARGB8888, rows of `w`.
struct TexturePixels {
    const uint32_t* px = nullptr;
    int w = 0, h = 0;
};

// A renderer made with SDL_CreateSoftwareRenderer(surface) makes its surface
// known here (the host that made both); Forget before either goes.
void RegisterSoftwareSurface(SDL_Renderer* r, SDL_Surface* s);
void ForgetSoftwareSurface(SDL_Renderer* r);

// The target `r` draws into now, when direct drawing is possible and on:
// the renderer's queued calls are flushed first, so what is written lands
// in order. False (and nothing flushed) otherwise: draw through SDL.
bool BeginDirectDrawing(SDL_Renderer* r, SoftwareTarget& out);
// Whether `r` is a renderer drawn into directly at times (its surface is
// known), so that keeping pixels for it pays.
bool DrawsDirectly(SDL_Renderer* r);

// Direct drawing on or off for every renderer (comparison draws in tests).
void SetDirectDrawing(bool on);
bool DirectDrawingOn();

}  // namespace engine
