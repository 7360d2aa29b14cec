#pragma once
#include <functional>

#include "phone/ads/AdTypes.h"

namespace phone {

// The simulated primary ad network as a whole: its start, its options, banner
// sizes and the mediation adapter of a third network. What it is told is
// recorded and logged (see AdSimulator). "phone.ads.primary.initDelay"
// (float seconds, default 0.5) is how long the start takes.
class PrimaryAdNetwork {
public:
    static void Initialize(std::function<void()> onComplete);
    static void SetAppPauseOnBackground(bool pause);
    // Physical pixels per density-independent pixel.
    static float GetDeviceScale();
    static AdSize AnchoredAdaptiveBanner(int32_t width);
    static AdSize MediumRectangle() { return {300, 250}; }

    // The mediation adapter.
    static void SetMediationAgeRestricted(bool restricted);
    static void SetMediationConsent(bool consent);
    static void StartMediation();

    // What it was told in this run (a fresh simulation forgets it).
    struct State {
        bool initialized = false;
        bool pauseOnBackground = false;
        int mediationAgeRestricted = -1;   // -1: never told
        int mediationConsent = -1;
        bool mediationStarted = false;
    };
    static const State& state();

private:
    static State& mutableState();
};

}  // namespace phone
