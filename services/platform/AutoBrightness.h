#pragma once
#include <memory>

#include "engine/Component.h"

// Dims the screen after four minutes of frame time without a touch and opens
// the idle stop window; the next touch brings the brightness back.
class AutoBrightness : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    // Seconds since the last touch.
    float _Current = 0;
    float _MaxTime = 240;
    // The screen is dimmed.
    bool isAuto = false;

private:
    // A press that starts and ends within one frame still counts as a touch.
    std::shared_ptr<bool> pressed_ = std::make_shared<bool>(false);
};
