/*
 * Adds up frame time and dims the screen once the limit is passed, then undoes that on the next
 * touch. Awake feeds presses into a shared flag, which Update reads and clears every frame.
 */
#include "services/platform/AutoBrightness.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "framework/bus/Msg.h"
#include "services/platform/SDKUtils.h"

namespace {
void brightness(float v) {
    if (ISDKUtils* s = SDKUtils::inst()) s->SetApplicationBrightnessTo(v);
}
}  // namespace

void AutoBrightness::Awake() {
    if (engine::Engine* e = engine::Engine::Instance()) {
        // The hook holds only a weak pointer, so it does nothing once this component is gone.
        std::weak_ptr<bool> flag = pressed_;
        e->AddPointerHook([flag](const engine::PointerEvent& ev) {
            if (ev.type != engine::PointerEvent::Type::Down) return;
            if (auto p = flag.lock()) *p = true;
        });
    }
}

void AutoBrightness::Update() {
    _Current += engine::Time::deltaTime();
    if (_Current > _MaxTime && !isAuto) {
        isAuto = true;
        _Current = 0;
        brightness(0.01f);
        // 0 asks the host for its default pace; frames go on, so a touch can wake the app.
        engine::Screen::targetFrameRate = 0;
        Msg::UmengLog("Brightness", "触发降低屏幕亮度");
        Msg::Send(MsgID::OpenStopWnd);
    }
    // Checked after the dimming step, so a touch in the very frame that dims also wakes the
    // screen.
    bool touched = engine::Input::pointerDown() || *pressed_;
    *pressed_ = false;
    if (touched) {
        engine::Screen::targetFrameRate = engine::Screen::refreshRate();
        if (isAuto) {
            isAuto = false;
            brightness(-1.0f);
        }
        _Current = 0;
    }
}
