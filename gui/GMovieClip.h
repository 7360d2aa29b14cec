#pragma once
#include "gui/GObject.h"

namespace gui {

class PackageItem;

// A movie item: frames shown one after another at the item's interval.
class GMovieClip : public GObject {
public:
    const char* typeName() const override { return "movieclip"; }
    void SetItem(PackageItem* item);
    PackageItem* item() const { return item_; }
    bool playing() const { return playing_; }
    void SetPlaying(bool p);
    int frame() const;
    void SetFrame(int f);
    int frameCount() const;
    float interval() const { return interval_; }
    void SetInterval(float s) { if (!disposed_ && s > 0) interval_ = s; }
    float timeScale = 1;
    Color color() const override { return color_; }
    void SetColor(Color c) override { if (!disposed_) color_ = c; }
    // Advances the clip (the root calls it once per frame for clips on stage).
    void Advance(float dt);

    void DrawContent(DrawContext& dc, const Affine& m, float alpha, bool grayed) override;

private:
    PackageItem* item_ = nullptr;
    bool playing_ = true;
    float elapsed_ = 0;
    int frame_ = 0;
    float interval_ = 0.1f;
    Color color_ = Color::White();
};

}  // namespace gui
