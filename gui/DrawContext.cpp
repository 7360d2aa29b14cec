#include "gui/DrawContext.h"

#include <SDL.h>

#include "engine/SoftBlit.h"
#include "engine/particles/SoftTriangles.h"
#include "gui/SolidFill.h"
#include "gui/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace gui {

namespace {
// The least and greatest x and y of n > 0 vertices.
struct Extent {
    float x0, y0, x1, y1;
};
Extent verticesExtent(const SDL_Vertex* v, int n) {
    Extent e{v[0].position.x, v[0].position.y, v[0].position.x, v[0].position.y};
    for (int i = 1; i < n; ++i) {
        e.x0 = std::min(e.x0, v[i].position.x);
        e.y0 = std::min(e.y0, v[i].position.y);
        e.x1 = std::max(e.x1, v[i].position.x);
        e.y1 = std::max(e.y1, v[i].position.y);
    }
    return e;
}
}  // namespace

namespace {
SDL_Vertex vert(const Affine& m, float x, float y, float u, float v, Color c) {
    Vec2 p = m.Apply({x, y});
    return SDL_Vertex{{p.x, p.y}, {c.r, c.g, c.b, c.a}, {u, v}};
}
constexpr float kPi = 3.14159265358979f;
}  // namespace

DrawContext::DrawContext(SDL_Renderer* r) : renderer_(r) {
    if (!renderer_) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    unitScale_ = sx == 1 && sy == 1;
    scaleX_ = sx > 0 ? sx : 1;
    scaleY_ = sy > 0 ? sy : 1;
}

DrawContext::~DrawContext() {
    if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
}

bool DrawContext::Blit(SDL_Texture* tex, const Affine& m, SDL_Rect s, const float dst[4], Color c, const SDL_Rect* whole) {
    if (!software_ || !tex || m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
    if (s.w <= 0 || s.h <= 0) return true;
    float x0 = m.a * dst[0] + m.tx, x1 = m.a * dst[2] + m.tx;
    float y0 = m.d * dst[1] + m.ty, y1 = m.d * dst[3] + m.ty;
    if (x1 <= x0 || y1 <= y0) return true;
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    if (!unitScale_) {
        SDL_FRect d{x0, y0, x1 - x0, y1 - y0};
        if (whole) {
            // Whole window pixels, given back in design units so that the
            // renderer's scale lands each edge on the pixel meant.
            if (whole->w <= 0 || whole->h <= 0) return true;
            d = {(static_cast<float>(whole->x) + 0.01f) / scaleX_, (static_cast<float>(whole->y) + 0.01f) / scaleY_,
                 (static_cast<float>(whole->w) + 0.01f) / scaleX_, (static_cast<float>(whole->h) + 0.01f) / scaleY_};
        }
        SDL_RenderCopyF(renderer_, tex, &s, &d);
        ++drawCalls;
        return true;
    }
    // Whole pixels as the renderer itself rounds a rectangle (each value
    // truncated), so that what lands on screen does not move.
    SDL_Rect d{static_cast<int>(x0), static_cast<int>(y0), std::max(static_cast<int>(x1 - x0), 1),
               std::max(static_cast<int>(y1 - y0), 1)};
    if (whole) {
        if (whole->w <= 0 || whole->h <= 0) return true;
        d = *whole;
    }
    if (d.w != s.w || d.h != s.h) {
        // SDL samples a scaled copy differently where a clip cuts it: such a
        // copy is stretched once at once, so that its first frame is drawn
        // as the later ones (from the stretched copy) are.
        bool cut = false;
        if (SDL_RenderIsClipEnabled(renderer_)) {
            SDL_Rect clip{}, in{};
            SDL_RenderGetClipRect(renderer_, &clip);
            cut = !SDL_IntersectRect(&d, &clip, &in) || in.w != d.w || in.h != d.h;
        }
        if (SDL_Texture* st = TextureCache::inst().Stretched(tex, s, d.w, d.h, cut)) {
            tex = st;
            s = {0, 0, d.w, d.h};
            SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(tex, c.a);
        } else if (bounded_ && !(d.x >= bound_[0] && d.y >= bound_[1] && d.x + d.w <= bound_[0] + bound_[2] &&
                                 d.y + d.h <= bound_[1] + bound_[3])) {
            // A scaled copy cut by the bound may start its sampling elsewhere.
            ++inexact_;
        }
    }
    // Opaque pixels at full alpha replace what is below: a plain copy
    // (geometry, which may be rotated, keeps blending).
    // (Only for plain blending: an added or modulated texture never replaces.)
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(tex, &mode);
    const TextureCache::Area* area = c.a == 255 && mode == SDL_BLENDMODE_BLEND ? TextureCache::inst().OpaqueArea(tex) : nullptr;
    int tw = 0, th = 0;
    if (area && area->w > 0) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    if (area && area->w == tw && area->h == th && tw > 0) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, tex, &s, &d);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    } else if (area && area->w > 0 && d.w == s.w && d.h == s.h) {
        // Unscaled: the opaque middle is copied, only the rim around it blended.
        int l = std::max(s.x, area->x), t = std::max(s.y, area->y);
        int r = std::min(s.x + s.w, area->x + area->w), b = std::min(s.y + s.h, area->y + area->h);
        if ((r - l) * (b - t) < 4096 || r <= l || b <= t) {
            Copy(tex, s, d);
        } else {
            auto part = [&](int x0, int y0, int x1, int y1) {
                if (x1 <= x0 || y1 <= y0) return;
                SDL_Rect ps{x0, y0, x1 - x0, y1 - y0};
                SDL_Rect pd{d.x + x0 - s.x, d.y + y0 - s.y, ps.w, ps.h};
                Copy(tex, ps, pd);
            };
            part(s.x, s.y, s.x + s.w, t);
            part(s.x, b, s.x + s.w, s.y + s.h);
            part(s.x, t, l, b);
            part(r, t, s.x + s.w, b);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
            part(l, t, r, b);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        }
    } else {
        Copy(tex, s, d);
    }
    ++drawCalls;
    return true;
}

void DrawContext::Copy(SDL_Texture* tex, const SDL_Rect& s, const SDL_Rect& d) {
    // An unscaled blended copy on the headless surface: our own loop, which
    // blends exactly as SDL does, only faster.
    if (d.w == s.w && d.h == s.h) {
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetTextureBlendMode(tex, &mode);
        const engine::TexturePixels* px = mode == SDL_BLENDMODE_BLEND ? TextureCache::inst().Pixels(tex) : nullptr;
        engine::SoftwareTarget target;
        if (px && engine::BeginDirectDrawing(renderer_, target)) {
            SDL_Color tint{255, 255, 255, 255};
            SDL_GetTextureColorMod(tex, &tint.r, &tint.g, &tint.b);
            SDL_GetTextureAlphaMod(tex, &tint.a);
            if (engine::BlitSoft(target, *px, s, d.x, d.y, tint, mode)) return;
        }
    }
    SDL_RenderCopy(renderer_, tex, &s, &d);
}

bool DrawContext::DrawKeptShape(const SDL_Vertex* v, int nv, const int* idx, int ni, Color c) {
    // Only where the kept picture is exact: a software renderer at 1:1 and an
    // opaque colour (its pixels replace what is under them, wherever they are
    // drawn). The shape is kept at its place within a whole pixel, so that it
    // covers the same pixels as its geometry would.
    if (!software_ || !unitScale_ || c.a != 255 || nv < 3 || ni < 3) return false;
    const auto [x0, y0, x1, y1] = verticesExtent(v, nv);
    if (!(x0 >= 0 && y0 >= 0)) return false;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    int ox = static_cast<int>(x0), oy = static_cast<int>(y0);
    int w = static_cast<int>(std::ceil(x1)) - ox + 1, h = static_cast<int>(std::ceil(y1)) - oy + 1;
    if (ox + w > ow || oy + h > oh || static_cast<int64_t>(w) * h < 2048) return false;
    std::vector<SDL_Vertex> local(v, v + nv);
    for (auto& q : local) {
        // Exact: a whole number taken from a float of at most this size.
        q.position.x -= static_cast<float>(ox);
        q.position.y -= static_cast<float>(oy);
    }
    std::string key = "shape:";
    key.append(reinterpret_cast<const char*>(&c), sizeof c);
    for (auto& q : local) {
        key.append(reinterpret_cast<const char*>(&q.position), sizeof q.position);
        key.append(reinterpret_cast<const char*>(&q.color), sizeof q.color);
    }
    key.append(reinterpret_cast<const char*>(idx), sizeof(int) * static_cast<size_t>(ni));
    SDL_Texture* t = TextureCache::inst().Kept(key, w, h, [&] {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr, local.data(), nv, idx, ni);
    });
    if (!t) return false;
    SDL_Rect d{ox, oy, w, h};
    SDL_RenderCopy(renderer_, t, nullptr, &d);
    ApplyClip();
    ++drawCalls;
    return true;
}

bool DrawCommand::operator==(const DrawCommand& o) const {
    if (kind == Kind::Hook || o.kind == Kind::Hook) return false;
    auto sameM = [](const Affine& x, const Affine& y) {
        return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
    };
    return kind == o.kind && tex == o.tex && sameM(m, o.m) && dst == o.dst && uv == o.uv && c == o.c && texW == o.texW &&
           texH == o.texH && slice[0] == o.slice[0] && slice[1] == o.slice[1] && slice[2] == o.slice[2] &&
           slice[3] == o.slice[3] && borderScale == o.borderScale && width == o.width && closed == o.closed &&
           clipped == o.clipped && (!clipped || clip == o.clip) && pts.size() == o.pts.size() &&
           std::equal(pts.begin(), pts.end(), o.pts.begin(), [](Vec2 p, Vec2 q) { return p.x == q.x && p.y == q.y; });
}

DrawCommand& DrawContext::Add(DrawCommand::Kind kind) {
    DrawCommand& c = list_->cmds.emplace_back();
    c.kind = kind;
    if (!clips_.empty()) {
        c.clipped = true;
        c.clip = clips_.back();
    }
    return c;
}

void DrawContext::Deferred(std::function<void(DrawContext&)> fn) {
    if (!fn) return;
    if (!list_) {
        fn(*this);
        return;
    }
    Add(DrawCommand::Kind::Hook).hook = std::move(fn);
    list_->hasHooks = true;
}

namespace {
// The rectangle around a non-empty list of points.
Rect pointsBounds(const std::vector<Vec2>& pts) {
    float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (Vec2 p : pts) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Screen pixels a call may touch (whole pixels, a pixel of slack); false when
// it is not known (a hook, a stroke).
bool touchedArea(const DrawCommand& c, SDL_Rect& out) {
    Rect b;
    if (c.kind == DrawCommand::Kind::Texture || c.kind == DrawCommand::Kind::NineSlice) {
        b = c.m.Bounds(c.dst);
    } else if (c.kind == DrawCommand::Kind::Polygon && !c.pts.empty()) {
        b = c.m.Bounds(pointsBounds(c.pts));
    } else {
        return false;
    }
    if (c.clipped) b = b.Intersect(c.clip);
    int l = static_cast<int>(std::floor(b.x)) - 1, t = static_cast<int>(std::floor(b.y)) - 1;
    int r = static_cast<int>(std::ceil(b.x + b.w)) + 1, d = static_cast<int>(std::ceil(b.y + b.h)) + 1;
    out = {l, t, r - l, d - t};
    return true;
}

bool inside(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}

// r less c, as up to four rectangles appended to out.
void subtract(const SDL_Rect& r, const SDL_Rect& c, std::vector<SDL_Rect>& out) {
    int l = std::max(r.x, c.x), t = std::max(r.y, c.y);
    int rr = std::min(r.x + r.w, c.x + c.w), b = std::min(r.y + r.h, c.y + c.h);
    if (rr <= l || b <= t) {
        out.push_back(r);
        return;
    }
    if (t > r.y) out.push_back({r.x, r.y, r.w, t - r.y});
    if (b < r.y + r.h) out.push_back({r.x, b, r.w, r.y + r.h - b});
    if (l > r.x) out.push_back({r.x, t, l - r.x, b - t});
    if (rr < r.x + r.w) out.push_back({rr, t, r.x + r.w - rr, b - t});
}
}  // namespace

size_t DrawContext::FindHidden(const DrawList& list, std::vector<bool>& hidden,
                               std::vector<std::vector<SDL_Rect>>* parts, size_t limit) const {
    const auto& cmds = list.cmds;
    hidden.assign(cmds.size(), false);
    if (parts) parts->assign(cmds.size(), {});
    limit = std::min(limit, cmds.size());
    if (!software_ || !unitScale_) return 0;
    auto& cache = TextureCache::inst();
    // Screen rectangles that later calls fill with opaque pixels, latest last.
    std::vector<std::pair<size_t, SDL_Rect>> covers;
    // The opaque area of texture pixels [u0, u1) x [v0, v1) drawn onto the
    // local rectangle [x0, x1) x [y0, y1); a stretch blends a border pixel
    // with its neighbours, so two pixels are given up all round.
    auto addCover = [&](size_t i, const DrawCommand& c, const TextureCache::Area& area, float u0, float v0, float u1,
                        float v1, float dx0, float dy0, float dx1, float dy1) {
        float ax0 = std::max(u0, static_cast<float>(area.x)), ay0 = std::max(v0, static_cast<float>(area.y));
        float ax1 = std::min(u1, static_cast<float>(area.x + area.w)), ay1 = std::min(v1, static_cast<float>(area.y + area.h));
        if (ax1 <= ax0 || ay1 <= ay0 || u1 <= u0 || v1 <= v0 || dx1 <= dx0 || dy1 <= dy0) return;
        float kx = (dx1 - dx0) / (u1 - u0), ky = (dy1 - dy0) / (v1 - v0);
        float x0 = c.m.a * (dx0 + (ax0 - u0) * kx) + c.m.tx, x1 = c.m.a * (dx0 + (ax1 - u0) * kx) + c.m.tx;
        float y0 = c.m.d * (dy0 + (ay0 - v0) * ky) + c.m.ty, y1 = c.m.d * (dy0 + (ay1 - v0) * ky) + c.m.ty;
        if (c.clipped) {
            x0 = std::max(x0, c.clip.x);
            y0 = std::max(y0, c.clip.y);
            x1 = std::min(x1, c.clip.x + c.clip.w);
            y1 = std::min(y1, c.clip.y + c.clip.h);
        }
        SDL_Rect r{static_cast<int>(std::ceil(x0)) + 2, static_cast<int>(std::ceil(y0)) + 2, 0, 0};
        r.w = static_cast<int>(std::floor(x1)) - 2 - r.x;
        r.h = static_cast<int>(std::floor(y1)) - 2 - r.y;
        if (r.w > 0 && r.h > 0 && static_cast<int64_t>(r.w) * r.h >= 4096) covers.push_back({i, r});
    };
    for (size_t i = 0; i < limit; ++i) {
        const DrawCommand& c = cmds[i];
        bool texture = c.kind == DrawCommand::Kind::Texture, nine = c.kind == DrawCommand::Kind::NineSlice;
        if ((!texture && !nine) || !c.tex || c.c.a != 255 || c.m.b != 0 || c.m.c != 0 || c.m.a <= 0 || c.m.d <= 0) continue;
        const TextureCache::Area* area = cache.OpaqueArea(c.tex);
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(c.tex, &mode);
        if (!area || area->w <= 0 || area->h <= 0 || mode != SDL_BLENDMODE_BLEND) continue;
        int tw = 0, th = 0;
        SDL_QueryTexture(c.tex, nullptr, nullptr, &tw, &th);
        if (tw <= 0 || th <= 0) continue;
        const float ftw = static_cast<float>(tw), fth = static_cast<float>(th);
        if (texture) {
            addCover(i, c, *area, c.uv.x * ftw, c.uv.y * fth, (c.uv.x + c.uv.w) * ftw, (c.uv.y + c.uv.h) * fth, c.dst.x,
                     c.dst.y, c.dst.x + c.dst.w, c.dst.y + c.dst.h);
            continue;
        }
        // A nine-slice: its middle part, as DoNineSlice places it.
        if (c.texW <= 0 || c.texH <= 0) continue;
        const Rect& d = c.dst;
        float l = c.slice[0] * c.borderScale, t = c.slice[1] * c.borderScale, r = c.slice[2] * c.borderScale,
              b = c.slice[3] * c.borderScale;
        if (l + r > d.w && l + r > 0) { float k = d.w / (l + r); l *= k; r *= k; }
        if (t + b > d.h && t + b > 0) { float k = d.h / (t + b); t *= k; b *= k; }
        float kx = ftw / static_cast<float>(c.texW), ky = fth / static_cast<float>(c.texH);
        float px1 = static_cast<float>(std::lround(c.slice[0] * kx)), px2 = ftw - static_cast<float>(std::lround(c.slice[2] * kx));
        float py1 = static_cast<float>(std::lround(c.slice[1] * ky)), py2 = fth - static_cast<float>(std::lround(c.slice[3] * ky));
        addCover(i, c, *area, px1, py1, px2, py2, d.x + l, d.y + t, d.x + d.w - r, d.y + d.h - b);
    }
    size_t n = 0;
    for (size_t i = 0; i < limit && !covers.empty(); ++i) {
        SDL_Rect a;
        if (!touchedArea(cmds[i], a)) continue;
        for (auto it = covers.rbegin(); it != covers.rend() && it->first > i; ++it)
            if (inside(a, it->second)) {
                hidden[i] = true;
                ++n;
                break;
            }
        // (Only unclipped: a clip of fractional edges rounds differently in parts.)
        if (hidden[i] || !parts || cmds[i].clipped || !copiedOneToOne(cmds[i])) continue;
        // What shows of it: its area less every later cover, as rectangles.
        std::vector<SDL_Rect> show{a}, next;
        for (auto& [j, cov] : covers) {
            if (j <= i) continue;
            next.clear();
            for (const SDL_Rect& r : show) subtract(r, cov, next);
            show.swap(next);
            if (show.empty() || show.size() > 16) break;
        }
        int64_t shown = 0, whole = static_cast<int64_t>(a.w) * a.h;
        for (const SDL_Rect& r : show) shown += static_cast<int64_t>(r.w) * r.h;
        if (show.empty()) {
            hidden[i] = true;
            ++n;
        } else if (show.size() <= 16 && shown * 10 < whole * 6) {
            (*parts)[i] = std::move(show);
        }
    }
    return n;
}

bool DrawContext::ChangedArea(const DrawCommand& c, SDL_Rect& out) {
    if (c.kind != DrawCommand::Kind::Stroke) return touchedArea(c, out);
    if (c.pts.empty()) return false;
    // Each segment's quad lies within half the width times the square root
    // of two of its points: a width all round is plenty.
    Rect p = pointsBounds(c.pts);
    float w = c.width;
    Rect b = c.m.Bounds({p.x - w, p.y - w, p.w + 2 * w, p.h + 2 * w});
    if (c.clipped) b = b.Intersect(c.clip);
    int l = static_cast<int>(std::floor(b.x)) - 1, t = static_cast<int>(std::floor(b.y)) - 1;
    int r = static_cast<int>(std::ceil(b.x + b.w)) + 1, d = static_cast<int>(std::ceil(b.y + b.h)) + 1;
    out = {l, t, r - l, d - t};
    return true;
}

double DrawContext::TouchedPixels(const DrawCommand& c) {
    SDL_Rect a;
    if (!touchedArea(c, a)) return 0;
    return static_cast<double>(std::max(a.w, 0)) * std::max(a.h, 0);
}

bool DrawContext::copiedOneToOne(const DrawCommand& c) const {
    // A picture copied pixel for pixel: drawn in parts under clips, each
    // pixel is what the whole copy makes of it.
    if (c.kind != DrawCommand::Kind::Texture || !c.tex || c.m.b != 0 || c.m.c != 0 || c.m.a <= 0 || c.m.d <= 0) return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(c.tex, nullptr, nullptr, &tw, &th);
    float fw = static_cast<float>(tw), fh = static_cast<float>(th);
    int sx = static_cast<int>(c.uv.x * fw), sy = static_cast<int>(c.uv.y * fh);
    int sw = static_cast<int>((c.uv.x + c.uv.w) * fw - static_cast<float>(sx));
    int sh = static_cast<int>((c.uv.y + c.uv.h) * fh - static_cast<float>(sy));
    float x0 = c.m.a * c.dst.x + c.m.tx, x1 = c.m.a * (c.dst.x + c.dst.w) + c.m.tx;
    float y0 = c.m.d * c.dst.y + c.m.ty, y1 = c.m.d * (c.dst.y + c.dst.h) + c.m.ty;
    return sw > 0 && sh > 0 && static_cast<int>(x1 - x0) == sw && static_cast<int>(y1 - y0) == sh;
}

void DrawContext::Replay(const DrawList& list, size_t from, size_t to, const std::vector<bool>* skip,
                         const std::vector<std::vector<SDL_Rect>>* parts) {
    to = std::min(to, list.cmds.size());
    DrawList* keep = list_;
    list_ = nullptr;
    std::vector<Rect> outer = clips_;
    for (size_t i = from; i < to; ++i) {
        if (skip && i < skip->size() && (*skip)[i]) continue;
        const DrawCommand& c = list.cmds[i];
        if (parts && i < parts->size() && !(*parts)[i].empty()) {
            for (const SDL_Rect& p : (*parts)[i]) {
                clips_.assign(1, Rect{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.w),
                                      static_cast<float>(p.h)});
                ApplyClip();
                Execute(c);
            }
            continue;
        }
        // Each call draws under its own clip; a hook nests its clips in it.
        bool same = c.clipped ? (clips_.size() == 1 && clips_[0] == c.clip) : clips_.empty();
        if (!same) {
            clips_.clear();
            if (c.clipped) clips_.push_back(c.clip);
            ApplyClip();
        }
        Execute(c);
    }
    if (clips_ != outer) {
        clips_ = std::move(outer);
        ApplyClip();
    }
    list_ = keep;
}

void DrawContext::Execute(const DrawCommand& c) {
    switch (c.kind) {
        case DrawCommand::Kind::Texture: DoTexture(c.tex, c.m, c.dst, c.uv, c.c); break;
        case DrawCommand::Kind::NineSlice: DoNineSlice(c.tex, c.texW, c.texH, c.m, c.dst, c.slice, c.borderScale, c.c); break;
        case DrawCommand::Kind::Polygon: DoPolygon(c.tex, c.m, c.pts, c.dst, c.c); break;
        case DrawCommand::Kind::Stroke: DoStroke(c.m, c.pts, c.closed, c.width, c.c); break;
        case DrawCommand::Kind::Hook: c.hook(*this); break;
    }
}

void DrawContext::DrawTexture(SDL_Texture* tex, const Affine& m, const Rect& d, const Rect& uv, Color c) {
    if (!renderer_ || c.a == 0) return;
    if (list_) {
        DrawCommand& k = Add(DrawCommand::Kind::Texture);
        k.tex = tex;
        k.m = m;
        k.dst = d;
        k.uv = uv;
        k.c = c;
        return;
    }
    DoTexture(tex, m, d, uv, c);
}

void DrawContext::DoTexture(SDL_Texture* tex, const Affine& m, const Rect& d, const Rect& uv, Color c) {
    if (software_ && tex) {
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        // Texture pixels truncated, as the renderer reads a textured rectangle.
        float fw = static_cast<float>(tw), fh = static_cast<float>(th);
        SDL_Rect s{static_cast<int>(uv.x * fw), static_cast<int>(uv.y * fh), 0, 0};
        s.w = static_cast<int>((uv.x + uv.w) * fw - static_cast<float>(s.x));
        s.h = static_cast<int>((uv.y + uv.h) * fh - static_cast<float>(s.y));
        const float dst[4] = {d.x, d.y, d.x + d.w, d.y + d.h};
        if (Blit(tex, m, s, dst, c)) return;
    }
    SDL_Vertex v[4] = {vert(m, d.x, d.y, uv.x, uv.y, c), vert(m, d.x + d.w, d.y, uv.x + uv.w, uv.y, c),
                       vert(m, d.x + d.w, d.y + d.h, uv.x + uv.w, uv.y + uv.h, c), vert(m, d.x, d.y + d.h, uv.x, uv.y + uv.h, c)};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    if (tex) CheckGeometryUnderBound(v, 4);
    // A turned picture on the headless surface: its two triangles by our own
    // loop, which draws them as SDL does (a quad SDL would copy instead is
    // left to it).
    if (tex && software_ && unitScale_ && !engine::SdlCopiesQuad(v)) {
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetTextureBlendMode(tex, &mode);
        const engine::TexturePixels* px = TextureCache::inst().Pixels(tex);
        engine::SoftwareTarget target;
        if (px && engine::BeginDirectDrawing(renderer_, target) &&
            engine::DrawSoftTriangles(target, *px, mode, v, 4, idx, 6)) {
            ++drawCalls;
            return;
        }
    }
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
    ++drawCalls;
}

void DrawContext::DrawNineSlice(SDL_Texture* tex, int texW, int texH, const Affine& m, const Rect& d, const float s[4],
                                float borderScale, Color c) {
    if (!renderer_ || c.a == 0 || texW <= 0 || texH <= 0) return;
    if (list_) {
        DrawCommand& k = Add(DrawCommand::Kind::NineSlice);
        k.tex = tex;
        k.texW = texW;
        k.texH = texH;
        k.m = m;
        k.dst = d;
        for (int i = 0; i < 4; ++i) k.slice[i] = s[i];
        k.borderScale = borderScale;
        k.c = c;
        return;
    }
    DoNineSlice(tex, texW, texH, m, d, s, borderScale, c);
}

void DrawContext::DoNineSlice(SDL_Texture* tex, int texW, int texH, const Affine& m, const Rect& d, const float s[4],
                              float borderScale, Color c) {
    float l = s[0] * borderScale, t = s[1] * borderScale, r = s[2] * borderScale, b = s[3] * borderScale;
    // Borders shrink together when the object is smaller than they are.
    if (l + r > d.w && l + r > 0) { float k = d.w / (l + r); l *= k; r *= k; }
    if (t + b > d.h && t + b > 0) { float k = d.h / (t + b); t *= k; b *= k; }
    float xs[4] = {d.x, d.x + l, d.x + d.w - r, d.x + d.w};
    float ys[4] = {d.y, d.y + t, d.y + d.h - b, d.y + d.h};
    float us[4] = {0, s[0] / texW, 1 - s[2] / texW, 1};
    float vs[4] = {0, s[1] / texH, 1 - s[3] / texH, 1};
    if (software_ && tex && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        // Border pixels of the raster, which may be larger than texW x texH.
        float kx = static_cast<float>(tw) / texW, ky = static_cast<float>(th) / texH;
        int px[4] = {0, static_cast<int>(std::lround(s[0] * kx)), tw - static_cast<int>(std::lround(s[2] * kx)), tw};
        int py[4] = {0, static_cast<int>(std::lround(s[1] * ky)), th - static_cast<int>(std::lround(s[3] * ky)), th};
        // The nine parts meet at whole pixels shared by neighbours (each part
        // rounded on its own would leave gaps or overlaps: seams while a panel
        // moves or fades).
        // (Scaled onto a window: whole window pixels.)
        int ex[4], ey[4];
        for (int i = 0; i < 4; ++i) {
            ex[i] = static_cast<int>((m.a * xs[i] + m.tx) * scaleX_);
            ey[i] = static_cast<int>((m.d * ys[i] + m.ty) * scaleY_);
        }
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                const float dst[4] = {xs[i], ys[j], xs[i + 1], ys[j + 1]};
                const SDL_Rect whole{ex[i], ey[j], ex[i + 1] - ex[i], ey[j + 1] - ey[j]};
                Blit(tex, m, SDL_Rect{px[i], py[j], px[i + 1] - px[i], py[j + 1] - py[j]}, dst, c, &whole);
            }
        return;
    }
    SDL_Vertex v[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) v[j * 4 + i] = vert(m, xs[i], ys[j], us[i], vs[j], c);
    int idx[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            int a = j * 4 + i;
            int q[6] = {a, a + 1, a + 5, a, a + 5, a + 4};
            for (int k : q) idx[n++] = k;
        }
    if (tex) CheckGeometryUnderBound(v, 16);
    SDL_RenderGeometry(renderer_, tex, v, 16, idx, n);
    ++drawCalls;
}

void DrawContext::FillPolygon(SDL_Texture* tex, const Affine& m, const std::vector<Vec2>& pts, const Rect& d, Color c) {
    if (!renderer_ || pts.size() < 3 || c.a == 0) return;
    if (list_) {
        DrawCommand& k = Add(DrawCommand::Kind::Polygon);
        k.tex = tex;
        k.m = m;
        k.pts = pts;
        k.dst = d;
        k.c = c;
        return;
    }
    DoPolygon(tex, m, pts, d, c);
}

void DrawContext::DoPolygon(SDL_Texture* tex, const Affine& m, const std::vector<Vec2>& pts, const Rect& d, Color c) {
    std::vector<SDL_Vertex> v;
    v.reserve(pts.size());
    for (auto& p : pts) {
        float u = d.w > 0 ? (p.x - d.x) / d.w : 0, w = d.h > 0 ? (p.y - d.y) / d.h : 0;
        v.push_back(vert(m, p.x, p.y, u, w, c));
    }
    std::vector<int> idx;
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        idx.push_back(0);
        idx.push_back(static_cast<int>(i));
        idx.push_back(static_cast<int>(i + 1));
    }
    if (!tex && DrawKeptShape(v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()), c)) return;
    // A translucent upright rectangle (a dim, a shade): SDL's own blend from
    // tables, applied by our loop.
    if (!tex && software_ && unitScale_ && c.a < 255 && v.size() == 4 && v[0].position.y == v[1].position.y &&
        v[1].position.x == v[2].position.x && v[2].position.y == v[3].position.y &&
        v[3].position.x == v[0].position.x &&
        SolidFill::FillRect(renderer_, v[0].position.x, v[0].position.y, v[2].position.x, v[2].position.y, c)) {
        ++drawCalls;
        return;
    }
    // Untextured geometry blends by the renderer's draw mode: the software
    // renderer blends anyway, the accelerated ones only when told.
    if (!tex) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    else CheckGeometryUnderBound(v.data(), static_cast<int>(v.size()));
    SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    ++drawCalls;
}

void DrawContext::StrokePolyline(const Affine& m, const std::vector<Vec2>& pts, bool closed, float width, Color c) {
    if (!renderer_ || pts.size() < 2 || width <= 0 || c.a == 0) return;
    if (list_) {
        DrawCommand& k = Add(DrawCommand::Kind::Stroke);
        k.m = m;
        k.pts = pts;
        k.closed = closed;
        k.width = width;
        k.c = c;
        return;
    }
    DoStroke(m, pts, closed, width, c);
}

void DrawContext::DoStroke(const Affine& m, const std::vector<Vec2>& pts, bool closed, float width, Color c) {
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    size_t n = closed ? pts.size() : pts.size() - 1;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        float dx = b.x - a.x, dy = b.y - a.y;
        float len = std::sqrt(dx * dx + dy * dy);
        if (len <= 0) continue;
        float nx = -dy / len * width / 2, ny = dx / len * width / 2;
        // Extend each segment by half the width so corners close.
        float ex = dx / len * width / 2, ey = dy / len * width / 2;
        int base = static_cast<int>(v.size());
        v.push_back(vert(m, a.x + nx - ex, a.y + ny - ey, 0, 0, c));
        v.push_back(vert(m, b.x + nx + ex, b.y + ny + ey, 0, 0, c));
        v.push_back(vert(m, b.x - nx + ex, b.y - ny + ey, 0, 0, c));
        v.push_back(vert(m, a.x - nx - ex, a.y - ny - ey, 0, 0, c));
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    if (v.empty()) return;
    if (DrawKeptShape(v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()), c)) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    ++drawCalls;
}

void DrawContext::DrawFilled(SDL_Texture* tex, const Affine& m, const Rect& d, FillMethod method, int origin,
                             bool clockwise, float amount, Color c) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0) return;
    if (method == FillMethod::None || amount >= 1) {
        DrawTexture(tex, m, d, {0, 0, 1, 1}, c);
        return;
    }
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        Rect part = d, uv{0, 0, 1, 1};
        if (method == FillMethod::Horizontal) {
            part.w = d.w * amount;
            uv.w = amount;
            if (origin == 1) {  // from the right
                part.x = d.x + d.w - part.w;
                uv.x = 1 - amount;
            }
        } else {
            part.h = d.h * amount;
            uv.h = amount;
            if (origin == 1) {  // from the bottom
                part.y = d.y + d.h - part.h;
                uv.y = 1 - amount;
            }
        }
        DrawTexture(tex, m, part, uv, c);
        return;
    }
    // Radial fills: a sector around a centre, clipped to the rectangle.
    Vec2 centre;
    float startDeg, span;
    if (method == FillMethod::Radial90) {
        // origin: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right corner
        static const float cx[4] = {0, 1, 0, 1}, cy[4] = {0, 0, 1, 1};
        static const float st[4] = {0, 90, 270, 180};
        int o = std::clamp(origin, 0, 3);
        centre = {d.x + d.w * cx[o], d.y + d.h * cy[o]};
        startDeg = st[o];
        span = 90;
    } else if (method == FillMethod::Radial180) {
        // origin: 0 top, 1 bottom, 2 left, 3 right edge centre
        static const float cx[4] = {0.5f, 0.5f, 0, 1}, cy[4] = {0, 1, 0.5f, 0.5f};
        static const float st[4] = {0, 180, 270, 90};
        int o = std::clamp(origin, 0, 3);
        centre = {d.x + d.w * cx[o], d.y + d.h * cy[o]};
        startDeg = st[o];
        span = 180;
    } else {
        // origin: 0 top, 1 right, 2 bottom, 3 left
        centre = {d.x + d.w / 2, d.y + d.h / 2};
        startDeg = -90.f + 90.f * static_cast<float>(std::clamp(origin, 0, 3));
        span = 360;
    }
    float dir = clockwise ? 1.f : -1.f;
    float total = span * amount;
    // Angles in screen space (y down), degrees clockwise from +x.
    auto rayHit = [&](float deg) {
        float r = deg * kPi / 180;
        float dx = std::cos(r), dy = std::sin(r);
        float tmax = 1e9f;
        if (dx > 1e-6f) tmax = std::min(tmax, (d.x + d.w - centre.x) / dx);
        if (dx < -1e-6f) tmax = std::min(tmax, (d.x - centre.x) / dx);
        if (dy > 1e-6f) tmax = std::min(tmax, (d.y + d.h - centre.y) / dy);
        if (dy < -1e-6f) tmax = std::min(tmax, (d.y - centre.y) / dy);
        if (tmax > 1e8f) tmax = 0;
        return Vec2{centre.x + dx * tmax, centre.y + dy * tmax};
    };
    // The start of a sector: for the quarter and half fills the first edge runs along the rectangle.
    float base = (method == FillMethod::Radial360) ? startDeg : startDeg;
    if (method != FillMethod::Radial360 && !clockwise) base = startDeg + span;
    std::vector<float> angles;
    int steps = std::max(2, static_cast<int>(total / 6));
    for (int i = 0; i <= steps; ++i) angles.push_back(base + dir * total * static_cast<float>(i) / static_cast<float>(steps));
    std::vector<Vec2> pts;
    pts.push_back(centre);
    for (float a : angles) pts.push_back(rayHit(a));
    FillPolygon(tex, m, pts, d, c);
}

void DrawContext::ApplyClip() {
    if (!renderer_ || list_) return;
    const SDL_Rect bound{bound_[0], bound_[1], bound_[2], bound_[3]};
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, bounded_ ? &bound : nullptr);
        return;
    }
    const Rect& r = clips_.back();
    SDL_Rect sr{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
    // The call's own clip as it rounds alone, then the bound: within the
    // bound, the same pixels.
    if (bounded_ && sr.w > 0 && sr.h > 0 && !SDL_IntersectRect(&sr, &bound, &sr)) sr = {0, 0, 0, 0};
    if (sr.w <= 0 || sr.h <= 0) sr = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &sr);
}

void DrawContext::SetBound(const SDL_Rect* r) {
    bounded_ = r != nullptr;
    if (r) {
        bound_[0] = r->x;
        bound_[1] = r->y;
        bound_[2] = std::max(r->w, 0);
        bound_[3] = std::max(r->h, 0);
    }
    ApplyClip();
}

void DrawContext::CheckGeometryUnderBound(const SDL_Vertex* v, int n) {
    // SDL takes two triangles forming an upright rectangle for a copy, scaled
    // when its size differs; such a rectangle needs corners sharing an x or a y.
    if (!bounded_ || n <= 0) return;
    // Wholly inside the bound, nothing of it is cut.
    const auto [x0, y0, x1, y1] = verticesExtent(v, n);
    if (std::floor(x0) - 1 >= static_cast<float>(bound_[0]) && std::floor(y0) - 1 >= static_cast<float>(bound_[1]) &&
        std::ceil(x1) + 1 <= static_cast<float>(bound_[0] + bound_[2]) &&
        std::ceil(y1) + 1 <= static_cast<float>(bound_[1] + bound_[3]))
        return;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (v[i].position.x == v[j].position.x || v[i].position.y == v[j].position.y) {
                ++inexact_;
                return;
            }
}

void DrawContext::PushClip(const Rect& g) {
    clips_.push_back(clips_.empty() ? g : clips_.back().Intersect(g));
    ApplyClip();
}

void DrawContext::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

bool DrawContext::clippedOut(const Rect& g) const {
    if (clips_.empty()) return false;
    Rect i = clips_.back().Intersect(g);
    return i.w <= 0 || i.h <= 0;
}

}  // namespace gui
