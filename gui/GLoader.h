#pragma once
#include "gui/DrawContext.h"
#include "gui/GComponent.h"
#include "gui/TextLayout.h"

namespace gui {

class PackageItem;

enum class LoaderFillType : int { None = 0, Scale = 1, ScaleMatchHeight = 2, ScaleMatchWidth = 3, ScaleFree = 4, ScaleNoBorder = 5 };

// Shows what an address names: an image or movie item of a package
// ("ui://..."), a component of a package, or an image file (a path in the data
// folder, or an absolute path).
class GLoader : public GObject {
public:
    const char* typeName() const override { return "loader"; }
    const std::string& url() const { return url_; }
    void SetURL(const std::string& url);
    std::string icon() const override { return url_; }
    void SetIcon(const std::string& u) override { SetURL(u); }
    LoaderFillType fill() const { return fill_; }
    void SetFill(LoaderFillType f) { if (!disposed_) fill_ = f; }
    AlignType align() const { return align_; }
    void SetAlign(AlignType a) { if (!disposed_) align_ = a; }
    VertAlignType verticalAlign() const { return valign_; }
    void SetVerticalAlign(VertAlignType a) { if (!disposed_) valign_ = a; }
    bool autoSize() const { return autoSize_; }
    void SetAutoSize(bool a);
    Color color() const override { return color_; }
    void SetColor(Color c) override { if (!disposed_) color_ = c; }
    bool playing() const { return playing_; }
    void SetPlaying(bool p) { if (!disposed_) playing_ = p; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { if (!disposed_) fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { if (!disposed_) fillOrigin_ = o; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float a) { if (!disposed_) fillAmount_ = a; }
    // The component shown when the address names one.
    std::shared_ptr<GComponent> component() const { return component_; }
    // The natural size of what is shown (0, 0 when nothing).
    Vec2 contentSize() const { return contentSize_; }

    void DrawContent(DrawContext& dc, const Affine& m, float alpha, bool grayed) override;
    void Dispose() override;
    void EnsureLayout() override;

    // Where the content is drawn, in local space.
    Rect ContentRect() const;

private:
    std::string url_;
    PackageItem* item_ = nullptr;
    std::string file_;       // an image file outside packages
    std::shared_ptr<GComponent> component_;
    Vec2 contentSize_;
    LoaderFillType fill_ = LoaderFillType::None;
    AlignType align_ = AlignType::Left;
    VertAlignType valign_ = VertAlignType::Top;
    bool autoSize_ = false;
    Color color_ = Color::White();
    bool playing_ = true;
    FillMethod fillMethod_ = FillMethod::None;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    double startTime_ = 0;
};

}  // namespace gui
