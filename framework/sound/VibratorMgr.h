#pragma once
#include <cstdint>
#include <functional>

#include "framework/boot/IMgr.h"
#include "framework/bus/MessagerBase.h"

// Keeps the vibration switch and passes vibration requests to the platform.
class VibratorMgr : public MessagerBase, public IMgr {
public:
    using Vibrate = std::function<void(int64_t milliseconds, int32_t amplitude)>;

    VibratorMgr();
    void InitMgr() override;

    bool _OpenVibrator = true;

    // The platform layer registers how to vibrate (the framework cannot name
    // it); without one a request only does nothing.
    static void SetPlatform(Vibrate v);

private:
    static Vibrate& platform();
};
