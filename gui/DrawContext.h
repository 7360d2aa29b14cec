#pragma once
#include <vector>

#include "gui/GuiTypes.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace gui {

enum class FillMethod : int { None = 0, Horizontal = 1, Vertical = 2, Radial90 = 3, Radial180 = 4, Radial360 = 5 };

// Draws in design pixels through SDL_RenderGeometry, so that rotation, scale,
// tint and fills look the same on both hosts. Clip rectangles nest. On the
// software renderer, upright textured rectangles are blitted instead: its
// triangle path goes through scratch surfaces and is many times slower.
class DrawContext {
public:
    explicit DrawContext(SDL_Renderer* r);
    ~DrawContext();
    SDL_Renderer* renderer() const { return renderer_; }

    // dst in local space, uv in texture space 0..1.
    void DrawTexture(SDL_Texture* tex, const Affine& m, const Rect& dst, const Rect& uv, Color c);
    // Nine-slice: l, t, r, b are the borders in texture pixels (texW x texH)
    // and drawn at borderScale design pixels per texture pixel.
    void DrawNineSlice(SDL_Texture* tex, int texW, int texH, const Affine& m, const Rect& dst, const float slice[4],
                       float borderScale, Color c);
    void DrawFilled(SDL_Texture* tex, const Affine& m, const Rect& dst, FillMethod method, int origin, bool clockwise,
                    float amount, Color c);
    // Convex polygon (a fan from the first point) in local space; tex may be null.
    void FillPolygon(SDL_Texture* tex, const Affine& m, const std::vector<Vec2>& pts, const Rect& dst, Color c);
    void StrokePolyline(const Affine& m, const std::vector<Vec2>& pts, bool closed, float width, Color c);

    // Intersects with the current clip (global rectangle).
    void PushClip(const Rect& global);
    void PopClip();
    const Rect* currentClip() const { return clips_.empty() ? nullptr : &clips_.back(); }
    bool clippedOut(const Rect& global) const;

    int drawCalls = 0;

private:
    void ApplyClip();
    // Copies the texture pixels src onto the local rectangle dst (x0, y0,
    // x1, y1); false when m is not an upright scale and translation or the
    // renderer is not the software one (the caller draws geometry then).
    bool Blit(SDL_Texture* tex, const Affine& m, SDL_Rect src, const float dst[4], Color c);
    SDL_Renderer* renderer_;
    bool software_ = false;
    bool unitScale_ = false;
    std::vector<Rect> clips_;
};

}  // namespace gui
