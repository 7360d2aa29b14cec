/*
 * Remembers one renderer and its surface, and hands out that surface's pixels when a loop may
 * write them itself. BeginDirectDrawing tests each condition first, then works out the clip, and
 * flushes SDL's queue last, so a refusal leaves the queue alone. A new registration replaces the
 * old one.
 */
#include "engine/SoftwareTarget.h"

#include <cmath>

namespace engine {

namespace {
SDL_Renderer* gRenderer = nullptr;
SDL_Surface* gSurface = nullptr;
bool gOn = true;
}  // namespace

void RegisterSoftwareSurface(SDL_Renderer* r, SDL_Surface* s) {
    gRenderer = r;
    gSurface = s;
}

void ForgetSoftwareSurface(SDL_Renderer* r) {
    // Forgetting some other renderer must not drop the registered one.
    if (r != gRenderer) return;
    gRenderer = nullptr;
    gSurface = nullptr;
}

bool DrawsDirectly(SDL_Renderer* r) { return r && r == gRenderer && gSurface; }

void SetDirectDrawing(bool on) { gOn = on; }
bool DirectDrawingOn() { return gOn; }

bool BeginDirectDrawing(SDL_Renderer* r, SoftwareTarget& out) {
    if (!gOn || !r || r != gRenderer || !gSurface) return false;
    SDL_Surface* s = gSurface;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s) || !s->pixels) return false;
    if (SDL_GetRenderTarget(r) != nullptr) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r, &sx, &sy);
    if (sx != 1.0f || sy != 1.0f) return false;
    SDL_Rect vp{};
    SDL_RenderGetViewport(r, &vp);
    // Drawing positions count from the viewport's corner, so they equal surface positions just
    // when it sits at (0, 0).
    if (vp.x != 0 || vp.y != 0) return false;
    // The software renderer clips to the viewport, then to the clip rect.
    SDL_Rect clip{0, 0, s->w, s->h};
    SDL_Rect view{0, 0, vp.w, vp.h};
    SDL_IntersectRect(&clip, &view, &clip);
    if (SDL_RenderIsClipEnabled(r)) {
        SDL_Rect c{};
        SDL_RenderGetClipRect(r, &c);
        // With no overlap nothing may be drawn, so the clip is set empty outright.
        if (!SDL_IntersectRect(&clip, &c, &clip)) clip = {0, 0, 0, 0};
    }
    SDL_RenderFlush(r);
    out.pixels = static_cast<uint32_t*>(s->pixels);
    out.stride = s->pitch / 4;
    out.w = s->w;
    out.h = s->h;
    out.clip = clip;
    return true;
}

}  // namespace engine
