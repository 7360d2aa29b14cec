#include "framework/boot/AppParam.h"

#include <cmath>

#include "engine/Log.h"
#include "framework/save/PlayerPrefsMgr.h"

int32_t AppParam::_ScreenWidth = 0;
int32_t AppParam::_ScreenHeight = 0;
Vector2 AppParam::offxy;
int32_t AppParam::_CoinTopLayer = 8;
int32_t AppParam::_DefultTopHeight = 0;
// The build's privacy page; empty until the project has one.
std::string AppParam::_PrivacyURL;
int32_t AppParam::_UseTip = 3;
std::function<float()> AppParam::ContentScaleSource;

namespace {
// The content scale the screen was given at; 0 before that. The screen in
// design pixels is fixed then: a desktop window that is resized later scales
// the letterboxed phone area as a whole, so dividing the start-up pixels by the
// live scale would lay windows out for a screen that no longer exists.
float gScaleAtSet = 0;
float baseScale() { return gScaleAtSet > 0 ? gScaleAtSet : AppParam::ContentScaleFactor(); }
}  // namespace

float AppParam::ContentScaleFactor() {
    if (!ContentScaleSource) return 1.0f;
    float s = ContentScaleSource();
    if (!(s > 0) || !std::isfinite(s)) {
        engine::Log::Warning("content scale factor " + std::to_string(s) + " is not usable; 1 is used");
        return 1.0f;
    }
    return s;
}

int32_t AppParam::GUIBaseWidth() { return static_cast<int32_t>(_ScreenWidth / baseScale()); }
int32_t AppParam::GUIBaseHeight() { return static_cast<int32_t>(_ScreenHeight / baseScale()); }

void AppParam::SetScreen(int32_t width, int32_t height, int32_t inset) {
    _ScreenWidth = width;
    _ScreenHeight = height - inset;
    gScaleAtSet = ContentScaleFactor();
    float s = gScaleAtSet;
    offxy = Vector2(GUIBaseWidth() * 0.5f, inset / s + GUIBaseHeight() * 0.5f);
}

void AppParam::InitUseTip() { _UseTip = PlayerPrefsMgr::GetInt("_UseTip", 3); }
