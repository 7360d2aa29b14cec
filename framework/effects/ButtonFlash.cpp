/*
 * Gives a picture a moving shine by adding a separate drawing layer above it. Install registers
 * Apply with ShaderUtils; Apply reads the material's values once and stores them in the layer's
 * draw hook. On each draw the hook asks Progress where the band is, then draws the picture again
 * with additive blending, clipped to strips that follow the band. The picture itself is not
 * changed, apart from its texture's blend mode, which is put back after each draw.
 */
#include "framework/effects/ButtonFlash.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "gui/DrawContext.h"
#include "gui/GComponent.h"
#include "gui/GGraph.h"
#include "gui/GImage.h"
#include "gui/PackageItem.h"
#include "gui/TextureCache.h"

namespace {

// Looks up a material value and returns the fallback when the key is absent, so a material needs
// to name only what differs from the defaults.
template <class M>
auto Value(const M& map, const char* key, decltype(map.begin()->second) fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

float ButtonFlash::Progress(double seconds, float loopTime, int32_t interval) {
    if (loopTime <= 0) return -1;
    // With a loop of 3.3 s and an interval of 3 the period is 6.3 s: at 8 s, t is 1.7 and the band
    // is about 0.52 across, while at 4 s it rests. A negative interval counts as no rest.
    double period = static_cast<double>(loopTime) + (interval > 0 ? interval : 0);
    double t = std::fmod(seconds, period);
    return t < loopTime ? static_cast<float>(t / loopTime) : -1.0f;
}

void ButtonFlash::Apply(gui::GImage* image, const Morrowfen::ShaderUtils::Material& m) {
    if (!image || image->isDisposed()) return;
    auto parent = image->parent();
    if (!parent) {
        engine::Log::Warning("ButtonFlash: picture \"" + image->name() + "\" has no parent; no shine");
        return;
    }
    // The name is derived from the picture's, which is how a second call finds and disposes the
    // earlier layer instead of stacking two shines.
    const std::string layerName = image->name() + "#flash";
    if (auto old = parent->GetChild(layerName)) old->Dispose();
    auto layer = std::make_shared<gui::GGraph>();
    layer->SetName(layerName);
    layer->SetTouchable(false);
    layer->SetXY(image->x(), image->y());
    layer->SetSize(image->width(), image->height());
    parent->AddChildAt(layer, parent->GetChildIndex(image->shared_from_this()) + 1);

    // The shine is the picture brightened; "_FlashColor"'s alpha scales it.
    const gui::Color flash = Value(m.colors, "_FlashColor", gui::Color{255, 255, 255, 255});
    const float angle = static_cast<float>(Value(m.ints, "_Angle", 135));
    const float width = Value(m.floats, "_Width", 0.05f);
    const float loop = Value(m.floats, "_LoopTime", 3.3f);
    const int32_t interval = Value(m.ints, "_Interval", 3);
    // Each picture's first sweep starts when it takes the material.
    const double since = engine::Time::time();
    // The hook belongs to the layer, which can outlast the picture, so it holds the picture weakly
    // and draws nothing once that is gone.
    std::weak_ptr<gui::GObject> weakImage = image->shared_from_this();
    layer->SetDrawHook([=](gui::DrawContext& dc, const gui::Affine&, float alpha) {
        auto obj = weakImage.lock();
        auto* img = dynamic_cast<gui::GImage*>(obj.get());
        if (!img || img->isDisposed() || !img->internalVisible() || !img->item() || !dc.renderer()) return;
        float p = Progress(engine::Time::time() - since, loop, interval);
        if (p < 0) return;
        const gui::TextureInfo* tex = img->item()->Texture(false, 0, img->width(), img->height());
        if (!tex || !tex->tex) return;
        const gui::Affine at = img->GlobalMatrix();
        const gui::Rect r = at.Bounds({0, 0, img->width(), img->height()});
        // The band runs along the angle (screen degrees, y down) and moves
        // across it from one corner of the picture to the opposite one.
        const float rad = angle * 3.14159265f / 180.0f;
        // The unit normal of the band; a point's dot product with it tells how far along the sweep
        // the point lies. At 135 degrees it is about (-0.71, -0.71), so the sweep runs from the
        // bottom right corner to the top left.
        const float nx = -std::sin(rad), ny = std::cos(rad);
        float smin = 1e9f, smax = -1e9f;
        for (gui::Vec2 q : {gui::Vec2{r.x, r.y}, gui::Vec2{r.x + r.w, r.y}, gui::Vec2{r.x, r.y + r.h},
                            gui::Vec2{r.x + r.w, r.y + r.h}}) {
            smin = std::min(smin, nx * q.x + ny * q.y);
            smax = std::max(smax, nx * q.x + ny * q.y);
        }
        // Half the width of the bright core, at least 3 pixels so that small pictures still show
        // it. A 200 by 60 picture at width 0.05 gets 0.05 * 260 / 2 = 6.5.
        const float half = std::max(3.0f, width * (r.w + r.h) / 2);
        // The margin of three halves matches the wide pass below, so the whole band lies outside
        // the picture's corners at progress 0 and 1 and does not pop in or out.
        const float sc = smin - half * 3 + p * (smax - smin + half * 6);
        // The picture is drawn again, added onto itself, through thin strips
        // that follow the band: the shine keeps the picture's own outline.
        SDL_BlendMode saved = SDL_BLENDMODE_BLEND;
        // The blend mode belongs to the texture, which other pictures may share, so it is saved
        // here and restored after the last strip.
        SDL_GetTextureBlendMode(tex->tex, &saved);
        SDL_SetTextureBlendMode(tex->tex, SDL_BLENDMODE_ADD);
        constexpr float kStrip = 3;
        // A wide faint pass comes first, then a narrow brighter one. Both add up in the core,
        // giving a soft edge around it.
        for (int pass = 0; pass < 2; ++pass) {
            const float hw = pass == 0 ? half * 3 : half;
            const float a = (pass == 0 ? 0.22f : 0.5f) * alpha * (flash.a / 255.0f);
            for (float y = r.y; y < r.y + r.h; y += kStrip) {
                const float yc = y + kStrip / 2;
                float x0 = r.x, x1 = r.x + r.w;
                // Solves for x where the strip's middle line meets both edges of the band; min and
                // max are needed because a negative nx swaps the edges. When nx is near zero the
                // band lies level and the division would blow up, so a strip is then taken whole
                // or skipped.
                if (std::fabs(nx) > 1e-3f) {
                    float u = (sc - hw - ny * yc) / nx, v = (sc + hw - ny * yc) / nx;
                    x0 = std::max(x0, std::min(u, v));
                    x1 = std::min(x1, std::max(u, v));
                } else if (std::fabs(ny * yc - sc) > hw) {
                    continue;
                }
                if (x1 <= x0) continue;
                dc.PushClip({x0, y, x1 - x0, kStrip});
                img->DrawContent(dc, at, a, false);
                dc.PopClip();
            }
        }
        SDL_SetTextureBlendMode(tex->tex, saved);
    });
}

void ButtonFlash::Install() { Morrowfen::ShaderUtils::SetApplier(&ButtonFlash::Apply); }
