/*
 * Moves a single pooled icon along a precomputed list of curve points. Get takes an object from
 * the pool and SetValue loads a flight into it; OnUpdate then counts down the delay, creates or
 * reuses the component, and steps towards the points until it reports true. The logical position
 * and scale are kept here as well as on the component, so a flight runs to its end and calls back
 * even when no component could be made.
 */
#include "framework/effects/Beizer.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "framework/effects/BezierUtils.h"
#include "framework/pools/PoolsMgr.h"
#include "framework/ui/GObjectExtension.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "gui/GRoot.h"
#include "gui/UIPackage.h"

Beizer* Beizer::Get(Vector2 start, Vector2 end, const MsgCallback& cb, int32_t delay, float bend, gui::GImage* img,
                    float scale, const std::string& url) {
    auto* b = dynamic_cast<Beizer*>(PoolsMgr::Get(PoolType::Beizer));
    if (!b) return nullptr;
    b->SetValue(start, end, cb, delay, bend, img, scale, url);
    return b;
}

void Beizer::SetValue(Vector2 start, Vector2 end, const MsgCallback& cb, int32_t delay, float bend, gui::GImage* img,
                      float scale, const std::string& url) {
    _WaitTime = delay;
    _URL = url;
    _Cb = cb;
    // Held weakly, so a flight never keeps alive a picture whose window closes in the meantime.
    _Img = img ? img->weak_from_this() : std::weak_ptr<gui::GObject>();
    _Scale = scale;
    index = 0;
    shown_ = false;
    // The list holds ten points and leaves out the start, so the icon first appears a tenth of the
    // way along the curve parameter.
    _Points = BezierUtils::GetBeizerList(start, BezierUtils::ControlPoint(start, end, -10, bend), end, 10);
}

// The component survives from flight to flight and is made again only when it was disposed from
// outside. The package's own picture is remembered here, before OnUpdate can replace it.
void Beizer::MakeIcon() {
    if (_Go && !_Go->isDisposed()) return;
    _Go = nullptr;
    auto obj = gui::UIPackage::CreateObject("UtilsPkg", "iconfly_Nolight");
    _Go = obj ? obj->asCom() : nullptr;
    if (!_Go) {
        engine::Log::Error("Beizer: no component \"iconfly_Nolight\" in \"UtilsPkg\"; the coin flies unseen");
        return;
    }
    _Go->SetTouchable(false);
    if (auto icon = _Go->GetChild("icon")) coinIcon_ = icon->icon();
    if (auto* root = gui::GRoot::inst()) root->AddChild(_Go);
}

void Beizer::Place(Vector2 p) {
    pos_ = p;
    if (_Go) _Go->SetXY(p.x, p.y);
}

void Beizer::SetIconScale(float s) {
    curScale_ = s;
    if (_Go) _Go->SetScale(s, s);
}

bool Beizer::OnUpdate(int32_t ms) {
    if (_WaitTime >= 0) {
        _WaitTime -= ms;
        // A delay of 100 with 16 ms frames leaves 4 after six frames and -12 after the seventh,
        // which shows the icon. The negative value then keeps this block from running again in the
        // same flight.
        if (_WaitTime >= 0) return false;
        MakeIcon();
        if (_Go) {
            // Each flight shows its own picture, the coin when it has none.
            if (auto icon = _Go->GetChild("icon")) icon->SetIcon(_URL.empty() ? coinIcon_ : _URL);
            Top(_Go);
        }
        shown_ = true;
        if (!_Points.empty()) Place(_Points[0]);
        SetIconScale(_Scale);
    }
    if (_Points.empty()) return true;
    const int32_t count = static_cast<int32_t>(_Points.size());
    if (index < count) {
        const Vector2 target = _Points[static_cast<size_t>(index)];
        float dx = target.x - pos_.x, dy = target.y - pos_.y;
        float dist = std::sqrt(dx * dx + dy * dy);
        float reach = _Sp * static_cast<float>(ms);
        // Distance left over after reaching a point is not carried on. At 16 ms the reach is 14.4
        // pixels, so a point 5 pixels away still uses up the whole frame.
        if (dist <= reach || dist == 0) Place(target);
        else Place({pos_.x + dx / dist * reach, pos_.y + dy / dist * reach});
        const Vector2 last = _Points.back();
        float gx = last.x - pos_.x, gy = last.y - pos_.y;
        float g = std::sqrt(gx * gx + gy * gy);
        // With a scale of 2 the shrinking starts 200 pixels from the end: 150 pixels away gives
        // 1.5, and from 100 pixels on it stays at 1.
        if (g < _Scale * 100) SetIconScale(std::max(1.0f, g / 100));
        float rx = target.x - pos_.x, ry = target.y - pos_.y;
        if (std::sqrt(rx * rx + ry * ry) < 0.00001f) ++index;
        return false;
    }
    _Points.clear();
    if (_Cb) {
        // Moved out and cleared before the call, so it runs once per flight and a callback that
        // sets _Cb again is not overwritten afterwards.
        MsgCallback cb = std::move(_Cb);
        _Cb = nullptr;
        cb();
    }
    return true;
}

void Beizer::Reset() {
    _Scale = 1;
    _Points.clear();
    index = 0;
    shown_ = false;
    Place({-5000, -5000});
}

void Beizer::Dispose() {
    if (_Go) _Go->Dispose();
    _Go = nullptr;
}
