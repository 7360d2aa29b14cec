/*
 * Turns a shape and its size into a point outline and sends it to the draw context as a fill and a
 * stroke. The outline is rebuilt on each draw, so size and shape changes need no update step. An
 * optional hook is queued after the shape. Hit testing does not use the outline.
 */
#include "gui/GGraph.h"

#include <algorithm>
#include <cmath>

#include "gui/DrawContext.h"

namespace gui {

// Defined in gui/GImage.cpp; the signatures must stay the same to link.
Color modulate(Color c, float alpha, bool grayed);

void GGraph::DrawRect(float w, float h, float lineSize, Color lineColor, Color fillColor) {
    if (disposed_) return;
    SetSize(w, h);
    shape_ = ShapeType::Rect;
    strokeWidth_ = lineSize;
    stroke_ = lineColor;
    fill_ = fillColor;
}

std::vector<Vec2> GGraph::Outline() const {
    std::vector<Vec2> p;
    const float w = width_, h = height_;
    constexpr float kPi = 3.14159265358979f;
    switch (shape_) {
        case ShapeType::Rect:
            p = {{0, 0}, {w, 0}, {w, h}, {0, h}};
            break;
        case ShapeType::RoundRect: {
            // The radius is at most half the shorter side: 100 by 40 with radius 30 gives 20.
            float r = std::min({radius_, w / 2, h / 2});
            if (r <= 0) return {{0, 0}, {w, 0}, {w, h}, {0, h}};
            const Vec2 c[4] = {{w - r, r}, {w - r, h - r}, {r, h - r}, {r, r}};
            for (int k = 0; k < 4; ++k)
                for (int i = 0; i <= 8; ++i) {
                    // Each corner gets 9 points over 90 degrees. For k = 0 the angle runs from -90
                    // to 0, from (w - r, 0) to (w, r), so the order of centres in c must match k.
                    float a = (-90.f + 90.f * static_cast<float>(k) + 90.f * static_cast<float>(i) / 8.f) * kPi / 180.f;
                    p.push_back({c[k].x + std::cos(a) * r, c[k].y + std::sin(a) * r});
                }
            break;
        }
        case ShapeType::Ellipse: {
            // 200 by 100 gives 50 points; small ellipses still get 16.
            int n = std::clamp(static_cast<int>((w + h) / 6), 16, 96);
            for (int i = 0; i < n; ++i) {
                float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
                p.push_back({w / 2 + std::cos(a) * w / 2, h / 2 + std::sin(a) * h / 2});
            }
            break;
        }
        case ShapeType::Polygon:
        case ShapeType::Line:
            p = points_;
            break;
        case ShapeType::Empty: break;
    }
    return p;
}

void GGraph::Dispose() {
    if (disposed_) return;
    // A hook may own what it draws (a hosted effect); it goes with the graph.
    DrawHook hook = std::move(drawHook_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. The local
    // one dies on return, after the base is disposed.
    drawHook_ = nullptr;
    GObject::Dispose();
}

void GGraph::DrawContent(DrawContext& dc, const Affine& m, float alpha, bool grayed) {
    DrawShape(dc, m, alpha, grayed);
    // The hook draws at its place in the frame, whenever the frame is drawn.
    if (drawHook_) dc.Deferred([hook = drawHook_, m, alpha](DrawContext& d) { hook(d, m, alpha); });
}

void GGraph::DrawShape(DrawContext& dc, const Affine& m, float alpha, bool grayed) {
    if (shape_ == ShapeType::Empty) return;
    auto pts = Outline();
    if (shape_ == ShapeType::Line) {
        dc.StrokePolyline(m, pts, false, std::max(1.f, strokeWidth_), modulate(stroke_, alpha, grayed));
        return;
    }
    if (fill_.a > 0) {
        if (shape_ == ShapeType::RoundRect || shape_ == ShapeType::Ellipse) {
            // A fan from the centre keeps these convex shapes whole.
            pts.insert(pts.begin(), Vec2{width_ / 2, height_ / 2});
            // After the insert pts[1] is the first outline point, repeated to close the fan. Both
            // extra points come off again, or the stroke would run through the centre.
            pts.push_back(pts[1]);
            dc.FillPolygon(nullptr, m, pts, {0, 0, width_, height_}, modulate(fill_, alpha, grayed));
            pts.erase(pts.begin());
            pts.pop_back();
        } else {
            dc.FillPolygon(nullptr, m, pts, {0, 0, width_, height_}, modulate(fill_, alpha, grayed));
        }
    }
    if (strokeWidth_ > 0 && stroke_.a > 0) dc.StrokePolyline(m, pts, true, strokeWidth_, modulate(stroke_, alpha, grayed));
}

bool GGraph::HitTestSelf(Vec2 l) const {
    if (!GObject::HitTestSelf(l)) return false;
    if (shape_ == ShapeType::Ellipse && width_ > 0 && height_ > 0) {
        // Scaled to a unit circle: in 200 by 100, (180, 90) gives 0.8 and 0.8, sum 1.28, a miss.
        // Other shapes keep the base result.
        float dx = (l.x - width_ / 2) / (width_ / 2), dy = (l.y - height_ / 2) / (height_ / 2);
        return dx * dx + dy * dy <= 1;
    }
    return true;
}

}  // namespace gui
