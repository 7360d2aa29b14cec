#pragma once
#include <functional>
#include <vector>

#include "gui/GObject.h"

namespace gui {

enum class ShapeType : int { Empty = 0, Rect = 1, RoundRect = 2, Ellipse = 3, Polygon = 4, Line = 5 };

// A vector shape: rectangle, rounded rectangle, ellipse, polygon or line,
// with fill and stroke. An empty graph is an invisible hit area.
class GGraph : public GObject {
public:
    const char* typeName() const override { return "graph"; }
    ShapeType shape() const { return shape_; }
    void SetShape(ShapeType s) { if (!disposed_) shape_ = s; }
    Color fillColor() const { return fill_; }
    void SetFillColor(Color c) { if (!disposed_) fill_ = c; }
    Color strokeColor() const { return stroke_; }
    void SetStrokeColor(Color c) { if (!disposed_) stroke_ = c; }
    float strokeWidth() const { return strokeWidth_; }
    void SetStrokeWidth(float w) { if (!disposed_) strokeWidth_ = w; }
    float cornerRadius() const { return radius_; }
    void SetCornerRadius(float r) { if (!disposed_) radius_ = r; }
    // Polygon and line points in local space.
    void SetPoints(std::vector<Vec2> pts) { if (!disposed_) points_ = std::move(pts); }
    const std::vector<Vec2>& points() const { return points_; }
    void DrawRect(float w, float h, float lineSize, Color lineColor, Color fillColor);
    Color color() const override { return fill_; }
    void SetColor(Color c) override { SetFillColor(c); }

    // Extra drawing in the graph's place in the tree, after its shape: how an
    // engine object (a particle effect) is shown in the UI's order. `m` maps
    // the graph's local space to design pixels. Dropped when the graph is
    // disposed, so what the hook holds goes with the graph.
    using DrawHook = std::function<void(DrawContext& dc, const Affine& m, float alpha)>;
    void SetDrawHook(DrawHook hook) { if (!disposed_) drawHook_ = std::move(hook); }
    bool hasDrawHook() const { return static_cast<bool>(drawHook_); }

    void DrawContent(DrawContext& dc, const Affine& m, float alpha, bool grayed) override;
    bool HitTestSelf(Vec2 local) const override;
    void Dispose() override;

private:
    std::vector<Vec2> Outline() const;
    void DrawShape(DrawContext& dc, const Affine& m, float alpha, bool grayed);
    ShapeType shape_ = ShapeType::Empty;
    Color fill_ = Color::White();
    Color stroke_ = Color::Black();
    float strokeWidth_ = 0;
    float radius_ = 0;
    std::vector<Vec2> points_;
    DrawHook drawHook_;
};

}  // namespace gui
