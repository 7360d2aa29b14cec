#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "gui/GuiTypes.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Vertex;

namespace gui {

enum class FillMethod : int { None = 0, Horizontal = 1, Vertical = 2, Radial90 = 3, Radial180 = 4, Radial360 = 5 };

class DrawContext;

// One drawing call kept for later, with the clip it was made under.
struct DrawCommand {
    enum class Kind : uint8_t { Texture, NineSlice, Polygon, Stroke, Hook };
    Kind kind = Kind::Texture;
    SDL_Texture* tex = nullptr;
    Affine m;
    Rect dst, uv;
    Color c;
    int texW = 0, texH = 0;
    float slice[4] = {0, 0, 0, 0};
    float borderScale = 1, width = 0;
    bool closed = false;
    bool clipped = false;
    Rect clip;
    std::vector<Vec2> pts;
    std::function<void(DrawContext&)> hook;
    // The same call (a hook is never the same: what it draws is not known).
    bool operator==(const DrawCommand& o) const;
};

// The calls of one frame in order.
struct DrawList {
    std::vector<DrawCommand> cmds;
    bool hasHooks = false;
    void clear() {
        cmds.clear();
        hasHooks = false;
    }
};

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

    // While a list is given, the calls above are kept in it instead of drawn
    // (clips still nest, so clippedOut answers as when drawing); null: draw again.
    void Record(DrawList* list) { list_ = list; }
    bool recording() const { return list_ != nullptr; }
    // Draws the kept calls [from, to), leaving out those marked in skip; a
    // call with parts is drawn only within those screen rectangles.
    void Replay(const DrawList& list, size_t from, size_t to, const std::vector<bool>* skip = nullptr,
                const std::vector<std::vector<SDL_Rect>>* parts = nullptr);
    // Marks the calls of the list that draw nothing visible: entirely under
    // opaque pixels drawn later (software renderer at 1:1 only). Returns the
    // count. With parts, a picture copied 1:1 that is mostly under them gets
    // the rectangles where it still shows. Only the calls before limit are
    // looked at, as if the list ended there.
    size_t FindHidden(const DrawList& list, std::vector<bool>& hidden,
                      std::vector<std::vector<SDL_Rect>>* parts = nullptr, size_t limit = SIZE_MAX) const;
    // About how many screen pixels a call touches (0 when not known).
    static double TouchedPixels(const DrawCommand& c);
    // Every screen pixel a call may change, in whole pixels with a pixel of
    // slack (strokes too); false for a hook, whose drawing is not known.
    static bool ChangedArea(const DrawCommand& c, SDL_Rect& out);
    // While set, every call is clipped to this screen rectangle as well (a
    // frame drawn again only where it changed); null lifts it.
    void SetBound(const SDL_Rect* r);
    // Calls drawn under the bound whose pixels there may differ from the same
    // call drawn whole (scaled copies): the caller draws the frame whole then.
    int inexactUnderBound() const { return inexact_; }
    // A call made at its place in the frame (a hook that draws by itself).
    void Deferred(std::function<void(DrawContext&)> fn);
    bool software() const { return software_; }
    bool unitScale() const { return unitScale_; }

    // Intersects with the current clip (global rectangle).
    void PushClip(const Rect& global);
    void PopClip();
    const Rect* currentClip() const { return clips_.empty() ? nullptr : &clips_.back(); }
    bool clippedOut(const Rect& global) const;

    int drawCalls = 0;

private:
    // SDL_RenderCopy, or our exact loop where it can stand in.
    void Copy(SDL_Texture* tex, const SDL_Rect& s, const SDL_Rect& d);
    void ApplyClip();
    DrawCommand& Add(DrawCommand::Kind kind);
    bool copiedOneToOne(const DrawCommand& c) const;
    void Execute(const DrawCommand& c);
    void DoTexture(SDL_Texture* tex, const Affine& m, const Rect& dst, const Rect& uv, Color c);
    void DoNineSlice(SDL_Texture* tex, int texW, int texH, const Affine& m, const Rect& dst, const float slice[4],
                     float borderScale, Color c);
    void DoPolygon(SDL_Texture* tex, const Affine& m, const std::vector<Vec2>& pts, const Rect& dst, Color c);
    void DoStroke(const Affine& m, const std::vector<Vec2>& pts, bool closed, float width, Color c);
    // An opaque untextured shape drawn from a kept picture of it; false:
    // draw the geometry.
    bool DrawKeptShape(const SDL_Vertex* v, int nv, const int* idx, int ni, Color c);
    DrawList* list_ = nullptr;
    // Copies the texture pixels src onto the local rectangle dst (x0, y0,
    // x1, y1); false when m is not an upright scale and translation or the
    // renderer is not the software one (the caller draws geometry then).
    // `whole`, when given, is the destination in whole pixels already.
    bool Blit(SDL_Texture* tex, const Affine& m, SDL_Rect src, const float dst[4], Color c, const SDL_Rect* whole = nullptr);
    SDL_Renderer* renderer_;
    bool software_ = false;
    bool unitScale_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    std::vector<Rect> clips_;
    bool bounded_ = false;
    int bound_[4] = {0, 0, 0, 0};  // x, y, w, h
    int inexact_ = 0;
    // Textured geometry under a bound: SDL may take it for a scaled copy.
    void CheckGeometryUnderBound(const SDL_Vertex* v, int n);
};

}  // namespace gui
