#include "framework/effects/ButtonFlash.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "gui/DrawContext.h"
#include "gui/GComponent.h"
#include "gui/GGraph.h"
#include "gui/GImage.h"

namespace {

template <class M>
auto Value(const M& map, const char* key, decltype(map.begin()->second) fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

float ButtonFlash::Progress(double seconds, float loopTime, int32_t interval) {
    if (loopTime <= 0) return -1;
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
    const std::string layerName = image->name() + "#flash";
    if (auto old = parent->GetChild(layerName)) old->Dispose();
    auto layer = std::make_shared<gui::GGraph>();
    layer->SetName(layerName);
    layer->SetTouchable(false);
    layer->SetXY(image->x(), image->y());
    layer->SetSize(image->width(), image->height());
    parent->AddChildAt(layer, parent->GetChildIndex(image->shared_from_this()) + 1);

    const gui::Color flash = Value(m.colors, "_FlashColor", gui::Color{255, 255, 255, 255});
    const float angle = static_cast<float>(Value(m.ints, "_Angle", 135));
    const float width = Value(m.floats, "_Width", 0.05f);
    const float loop = Value(m.floats, "_LoopTime", 3.3f);
    const int32_t interval = Value(m.ints, "_Interval", 3);
    std::weak_ptr<gui::GObject> weakImage = image->shared_from_this();
    layer->SetDrawHook([=](gui::DrawContext& dc, const gui::Affine&, float alpha) {
        auto img = weakImage.lock();
        if (!img || img->isDisposed() || !img->internalVisible() || !dc.renderer()) return;
        float p = Progress(engine::Time::time(), loop, interval);
        if (p < 0) return;
        const float w = img->width(), h = img->height();
        // The band runs along the angle's direction and moves across it, from
        // one corner of the picture to the opposite one.
        const float rad = angle * 3.14159265f / 180.0f;
        const float ax = std::cos(rad), ay = std::sin(rad);  // along the band
        const float nx = -ay, ny = ax;                       // across it
        const float reach = std::fabs(nx) * w + std::fabs(ny) * h;
        const float half = std::max(2.0f, width * (w + h));
        const float c = -reach / 2 - half * 3 + p * (reach + half * 6);
        const float cx = w / 2 + nx * c, cy = h / 2 + ny * c;
        const float len = w + h;
        gui::Affine at = img->GlobalMatrix();
        dc.PushClip(at.Bounds({0, 0, w, h}));
        SDL_BlendMode saved = SDL_BLENDMODE_NONE;
        SDL_GetRenderDrawBlendMode(dc.renderer(), &saved);
        SDL_SetRenderDrawBlendMode(dc.renderer(), SDL_BLENDMODE_ADD);
        // A soft wide band under a bright narrow one.
        for (int pass = 0; pass < 2; ++pass) {
            float hw = pass == 0 ? half * 3 : half;
            float a = (pass == 0 ? 0.25f : 0.7f) * alpha * (flash.a / 255.0f);
            gui::Color col{flash.r, flash.g, flash.b, static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255)};
            std::vector<gui::Vec2> band = {{cx - ax * len - nx * hw, cy - ay * len - ny * hw},
                                           {cx + ax * len - nx * hw, cy + ay * len - ny * hw},
                                           {cx + ax * len + nx * hw, cy + ay * len + ny * hw},
                                           {cx - ax * len + nx * hw, cy - ay * len + ny * hw}};
            dc.FillPolygon(nullptr, at, band, {0, 0, w, h}, col);
        }
        SDL_SetRenderDrawBlendMode(dc.renderer(), saved);
        dc.PopClip();
    });
}

void ButtonFlash::Install() { Morrowfen::ShaderUtils::SetApplier(&ButtonFlash::Apply); }
