/*
 * Resolves an address to a package component, another package item or an image file, and works out
 * where it goes in the loader's box. SetURL drops the old source and records the new one with its
 * natural size. ContentRect turns that size, the fill mode and the alignment into a rectangle, and
 * DrawContent paints items and files into it. A component is only laid out and disposed here, not
 * painted by DrawContent.
 */
#include "gui/GLoader.h"

#include <algorithm>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "gui/PackageItem.h"
#include "gui/TextureCache.h"
#include "gui/UIPackage.h"

namespace gui {

Color modulate(Color c, float alpha, bool grayed);

// Setting the current address again returns early, so it neither reloads the content nor restarts
// a movie.
void GLoader::SetURL(const std::string& url) {
    if (disposed_ || url == url_) return;
    url_ = url;
    item_ = nullptr;
    file_.clear();
    if (component_) {
        component_->Dispose();
        component_ = nullptr;
    }
    contentSize_ = {};
    startTime_ = engine::Time::time();
    if (url.empty()) return;
    if (url.rfind("ui://", 0) == 0) {
        PackageItem* pi = UIPackage::GetItemByURL(url);
        if (!pi) {
            engine::Log::Warning("gui: loader has no item " + url);
            return;
        }
        if (pi->type == PackageItemType::Component) {
            auto obj = UIPackage::CreateObjectFromURL(url);
            component_ = obj ? obj->asCom() : nullptr;
            if (component_) {
                component_->SetParentInternal(nullptr);
                contentSize_ = component_->size();
            }
        } else {
            item_ = pi;
            contentSize_ = pi->size;
        }
    } else {
        namespace fs = std::filesystem;
        // With an error code the file checks report false on a failure instead of throwing.
        std::error_code ec;
        fs::path p(url);
        if (!p.is_absolute()) p = fs::path(engine::DataFolder::Path()) / url;
        // The data folder wins; the resource lookup is tried only when no file is there.
        if (!fs::is_regular_file(p, ec)) {
            if (auto f = engine::Resources::Find(url)) p = *f;
        }
        if (fs::is_regular_file(p, ec)) {
            file_ = p.string();
            contentSize_ = TextureCache::inst().NaturalSize(file_);
        } else {
            engine::Log::Warning("gui: loader finds no file " + url);
        }
    }
    // An empty address or an unknown package item has returned earlier, and a missing file leaves
    // the size at 0, so in these cases the loader keeps its last size.
    if (autoSize_ && (contentSize_.x > 0 || contentSize_.y > 0)) SetSize(contentSize_.x, contentSize_.y);
}

void GLoader::SetAutoSize(bool a) {
    if (disposed_) return;
    autoSize_ = a;
    if (a && (contentSize_.x > 0 || contentSize_.y > 0)) SetSize(contentSize_.x, contentSize_.y);
}

// Content of 200 x 100 in a 100 x 100 box: Scale takes the smaller ratio, 0.5, and gives 100 x 50.
// ScaleNoBorder takes the larger, 1, and gives 200 x 100; centred, its x is -50, so it overhangs
// on both sides.
Rect GLoader::ContentRect() const {
    float cw = contentSize_.x, ch = contentSize_.y;
    // Content without a size takes the whole box, which also keeps the ratios below from dividing
    // by zero.
    if (cw <= 0 || ch <= 0) return {0, 0, width_, height_};
    float sx = 1, sy = 1;
    switch (fill_) {
        case LoaderFillType::None: break;
        case LoaderFillType::Scale: sx = sy = std::min(width_ / cw, height_ / ch); break;
        case LoaderFillType::ScaleMatchHeight: sx = sy = height_ / ch; break;
        case LoaderFillType::ScaleMatchWidth: sx = sy = width_ / cw; break;
        case LoaderFillType::ScaleFree: sx = width_ / cw; sy = height_ / ch; break;
        case LoaderFillType::ScaleNoBorder: sx = sy = std::max(width_ / cw, height_ / ch); break;
    }
    float w = cw * sx, h = ch * sy;
    float x = 0, y = 0;
    if (align_ == AlignType::Center) x = (width_ - w) / 2;
    else if (align_ == AlignType::Right) x = width_ - w;
    if (valign_ == VertAlignType::Middle) y = (height_ - h) / 2;
    else if (valign_ == VertAlignType::Bottom) y = height_ - h;
    return {x, y, w, h};
}

void GLoader::EnsureLayout() {
    if (component_) component_->EnsureLayout();
}

void GLoader::DrawContent(DrawContext& dc, const Affine& m, float alpha, bool grayed) {
    Rect r = ContentRect();
    Color c = modulate(color_, alpha, grayed);
    const TextureInfo* t = nullptr;
    if (item_) {
        int frame = 0;
        if (item_->type == PackageItemType::MovieClip && !item_->frames.empty() && playing_ && item_->interval > 0) {
            // The frame follows from the clock alone. With 5 frames at 0.1 seconds, 0.75 seconds
            // after SetURL gives step 7, which wraps to frame 2.
            double el = engine::Time::time() - startTime_;
            frame = static_cast<int>(el / item_->interval) % static_cast<int>(item_->frames.size());
        }
        t = item_->Texture(grayed, frame, r.w, r.h);
        // Nine-slice drawing is used only without a fill method; a partly filled item goes through
        // DrawFilled below.
        if (t && item_->hasScale9 && fillMethod_ == FillMethod::None) {
            dc.DrawNineSlice(t->tex, static_cast<int>(item_->size.x), static_cast<int>(item_->size.y), m, r, item_->scale9, 1, c);
            return;
        }
    } else if (!file_.empty()) {
        t = TextureCache::inst().Image(file_, 0, 0, grayed);
    }
    if (t) {
        if (fillMethod_ != FillMethod::None) dc.DrawFilled(t->tex, m, r, fillMethod_, fillOrigin_, true, fillAmount_, c);
        else dc.DrawTexture(t->tex, m, r, {0, 0, 1, 1}, c);
    }
}

// The base Dispose sets disposed_, so the component must be released here first and a second call
// does nothing.
void GLoader::Dispose() {
    if (disposed_) return;
    if (component_) component_->Dispose();
    component_ = nullptr;
    GObject::Dispose();
}

}  // namespace gui
