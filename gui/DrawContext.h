#pragma once
#include <vector>

#include "gui/GuiTypes.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gui {

enum class FillMethod : int { None = 0, Horizontal = 1, Vertical = 2, Radial90 = 3, Radial180 = 4, Radial360 = 5 };

// Draws in design pixels through SDL_RenderGeometry, so that rotation, scale,
// tint and fills look the same on both hosts. Clip rectangles nest.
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
    SDL_Renderer* renderer_;
    std::vector<Rect> clips_;
};

}  // namespace gui
