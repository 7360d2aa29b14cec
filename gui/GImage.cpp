/*
 * Draws one package image in one of three ways: partial fill, nine-slice or plain stretch, in that
 * order of choice. The item and its address are stored together, and the tint is mixed with alpha
 * and grey at draw time by a function that the graph's drawing shares.
 */
#include "gui/GImage.h"

#include <algorithm>

#include "gui/PackageItem.h"
#include "gui/TextureCache.h"
#include "gui/UIPackage.h"

namespace gui {

void GImage::SetItem(PackageItem* item) {
    if (disposed_) return;
    item_ = item;
    url_ = item ? item->url() : std::string();
}

std::string GImage::icon() const { return url_; }

void GImage::SetIcon(const std::string& url) {
    if (disposed_) return;
    PackageItem* pi = UIPackage::GetItemByURL(url);
    // An address that is not an image clears the item, so nothing is drawn, yet the address is
    // kept for icon().
    item_ = pi && pi->type == PackageItemType::Image ? pi : nullptr;
    url_ = url;
}

void GImage::SetFillAmount(float a) {
    if (!disposed_) fillAmount_ = std::clamp(a, 0.f, 1.f);
}

Color modulate(Color c, float alpha, bool grayed);

void GImage::DrawContent(DrawContext& dc, const Affine& m, float alpha, bool grayed) {
    if (!item_ || width_ <= 0 || height_ <= 0) return;
    const TextureInfo* t = item_->Texture(grayed, 0, width_, height_);
    if (!t) return;
    Color c = modulate(color_, alpha, grayed);
    Rect d{0, 0, width_, height_};
    if (fillMethod_ != FillMethod::None) {
        dc.DrawFilled(t->tex, m, d, fillMethod_, fillOrigin_, fillClockwise_, fillAmount_, c);
    } else if (item_->hasScale9) {
        dc.DrawNineSlice(t->tex, static_cast<int>(item_->size.x), static_cast<int>(item_->size.y), m, d, item_->scale9, 1, c);
    } else {
        dc.DrawTexture(t->tex, m, d, {0, 0, 1, 1}, c);
    }
}

// Tint times alpha; grey tints for grayed objects.
Color modulate(Color c, float alpha, bool grayed) {
    if (grayed) {
        // The weights add up to 256, so white stays 255 after the shift; pure red 255 gives 76.
        uint8_t l = static_cast<uint8_t>((c.r * 77 + c.g * 150 + c.b * 29) >> 8);
        c.r = c.g = c.b = l;
    }
    c.a = static_cast<uint8_t>(std::clamp(static_cast<float>(c.a) * alpha, 0.f, 255.f));
    return c;
}

}  // namespace gui
