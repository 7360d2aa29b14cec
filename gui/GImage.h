#pragma once
#include "gui/DrawContext.h"
#include "gui/GObject.h"

namespace gui {

class PackageItem;

// An image item of a package: tint, nine-slice (from the item) and fills.
class GImage : public GObject {
public:
    const char* typeName() const override { return "image"; }
    void SetItem(PackageItem* item);
    PackageItem* item() const { return item_; }
    Color color() const override { return color_; }
    void SetColor(Color c) override { if (!disposed_) color_ = c; }
    std::string icon() const override;
    // The icon of an image is its item address; another image item of any package.
    void SetIcon(const std::string& url) override;

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { if (!disposed_) fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { if (!disposed_) fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool c) { if (!disposed_) fillClockwise_ = c; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float a);

    void DrawContent(DrawContext& dc, const Affine& m, float alpha, bool grayed) override;

private:
    PackageItem* item_ = nullptr;
    std::string url_;
    Color color_ = Color::White();
    FillMethod fillMethod_ = FillMethod::None;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
};

}  // namespace gui
