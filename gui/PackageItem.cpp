#include "gui/PackageItem.h"

#include <algorithm>
#include <cmath>

#include "gui/GRoot.h"
#include "gui/TextureCache.h"
#include "gui/UIPackage.h"

namespace gui {

std::string PackageItem::url() const { return "ui://" + (owner ? owner->id() : std::string()) + "/" + id; }

const TextureInfo* PackageItem::Texture(bool gray, int frame, float w, float h) const {
    const std::string* f = &file;
    if (type == PackageItemType::MovieClip) {
        if (frames.empty()) return nullptr;
        f = &frames[static_cast<size_t>(std::clamp(frame, 0, static_cast<int>(frames.size()) - 1))];
    }
    bool svg = f->size() > 4 && f->compare(f->size() - 4, 4, ".svg") == 0;
    int rw = 0, rh = 0;
    if (svg) {
        // Vector art is rasterised for the size it is drawn at (nine-slice
        // images at their own size, so the borders stay as drawn), in window pixels.
        float k = std::max(1.f, GRoot::contentScaleFactor());
        float dw = hasScale9 || w <= 0 ? size.x : w, dh = hasScale9 || h <= 0 ? size.y : h;
        // Sizes are bucketed so that a tween of the size does not rasterise every frame.
        auto bucket = [](float v) { return std::max(1, static_cast<int>(std::ceil(v / 16.f)) * 16); };
        rw = bucket(dw * k);
        rh = bucket(dh * k);
        if (hasScale9) {
            rw = std::max(1, static_cast<int>(std::lround(size.x * k)));
            rh = std::max(1, static_cast<int>(std::lround(size.y * k)));
        }
    }
    return TextureCache::inst().Image(*f, rw, rh, gray);
}

}  // namespace gui
