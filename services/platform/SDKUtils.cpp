/*
 * Adds the Android component to its own object, publishes it through a static pointer, and routes
 * vibration and the shader version query through that pointer. The installed lambdas capture
 * nothing and test the pointer at each call, so while it is null they do nothing, or answer -1.
 */
#include "services/platform/SDKUtils.h"

#include "engine/GameObject.h"
#include "framework/sound/VibratorMgr.h"
#include "framework/theme/ShaderUtils.h"
#include "gui/Timers.h"
#include "services/platform/AndroidUtils.h"

ISDKUtils* SDKUtils::_inst = nullptr;

SDKUtils::~SDKUtils() {
    gui::Timers::Remove(screenTimer_);
    VibratorMgr::SetPlatform(nullptr);
    Morrowfen::ShaderUtils::SetVersionSource(nullptr);
    _inst = nullptr;
}

void SDKUtils::Awake() {
    auto* android = gameObject()->AddComponent<AndroidUtils>();
    _inst = android;
    // The framework's vibration and flash ask the platform through these.
    VibratorMgr::SetPlatform([](int64_t ms, int32_t amplitude) {
        if (_inst) _inst->SetVibrator(ms, amplitude);
    });
    Morrowfen::ShaderUtils::SetVersionSource([] { return _inst ? _inst->_VersionNum : -1; });
    android->Init();
    android->Fit();
    screenTimer_ = gui::Timers::Add(0.1f, 1, [] {
        if (_inst) _inst->InitScreen(0);
    });
}

// The flag is set only once _inst exists, so a frame without it does not use up the single
// request.
void SDKUtils::Update() {
    if (asked_ || !_inst) return;
    asked_ = true;
    _inst->GetOSVersion();
}
