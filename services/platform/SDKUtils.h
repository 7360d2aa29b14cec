#pragma once
#include "engine/Component.h"
#include "services/platform/ISDKUtils.h"

// Puts the Android platform glue on "main" at start-up and hands it out.
// Creating it also asks for the notch inset and arms a 0.1 s delayed screen
// report with inset 0, whichever comes first wins; its first frame asks for the
// OS version.
class SDKUtils : public engine::Component {
public:
    ~SDKUtils() override;

    static ISDKUtils* _inst;
    static ISDKUtils* inst() { return _inst; }

    void Awake() override;
    void Update() override;

private:
    bool asked_ = false;
    int screenTimer_ = 0;
};
