/*
 * Keeps the settings and start of a simulated ad network as one static state and logs each change
 * through AdSimulator. The state belongs to a simulator generation: the first access after a reset
 * clears it. Initialize finishes later through the simulator's schedule, while the option setters
 * take effect at once and do not wait for it.
 */
#include "phone/ads/PrimaryAdNetwork.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "phone/ads/AdSimulator.h"

namespace phone {

// Every read and write goes through here, so no caller sees values from an earlier generation.
PrimaryAdNetwork::State& PrimaryAdNetwork::mutableState() {
    static State s;
    static uint32_t gen = 0;
    if (gen != AdSimulator::Get().generation()) {
        gen = AdSimulator::Get().generation();
        s = State{};
    }
    return s;
}

const PrimaryAdNetwork::State& PrimaryAdNetwork::state() { return mutableState(); }

void PrimaryAdNetwork::Initialize(std::function<void()> onComplete) {
    AdSimulator& sim = AdSimulator::Get();
    sim.Record("primary.initialize");
    float delay = engine::PlayerPrefs::GetFloat("phone.ads.primary.initDelay", 0.5f);
    // The negated range also catches NaN, for which both comparisons are false.
    if (!(delay >= 0.0f && delay < 3600.0f)) {
        engine::Log::Warning("phone.ads: primary start delay out of range, using 0.5 s");
        delay = 0.5f;
    }
    uint32_t gen = sim.generation();
    sim.Schedule(delay, [onComplete = std::move(onComplete), gen] {
        // A start still pending from before a reset must neither mark the new state as initialized
        // nor call its old callback.
        if (gen != AdSimulator::Get().generation()) return;
        mutableState().initialized = true;
        AdSimulator::Get().Record("primary.initialized");
        if (onComplete) onComplete();
    });
}

void PrimaryAdNetwork::SetAppPauseOnBackground(bool pause) {
    mutableState().pauseOnBackground = pause;
    AdSimulator::Get().Record(std::string("primary.pauseOnBackground ") + (pause ? "true" : "false"));
}

float PrimaryAdNetwork::GetDeviceScale() {
    // The design is 720 pixels for a 360 dp wide phone.
    return std::max(1.0f, static_cast<float>(engine::Screen::width()) / 360.0f);
}

// The height is 10/64 of the width in whole numbers, held to 50..90: 360 gives 56, 320 gives 50,
// and 640 gives 100, cut to 90.
AdSize PrimaryAdNetwork::AnchoredAdaptiveBanner(int32_t width) {
    width = std::max(width, 1);
    return {width, std::clamp(width * 10 / 64, 50, 90)};
}

void PrimaryAdNetwork::SetMediationAgeRestricted(bool restricted) {
    mutableState().mediationAgeRestricted = restricted ? 1 : 0;
    AdSimulator::Get().Record(std::string("primary.mediation.ageRestricted ") + (restricted ? "true" : "false"));
}

void PrimaryAdNetwork::SetMediationConsent(bool consent) {
    mutableState().mediationConsent = consent ? 1 : 0;
    AdSimulator::Get().Record(std::string("primary.mediation.consent ") + (consent ? "true" : "false"));
}

void PrimaryAdNetwork::StartMediation() {
    mutableState().mediationStarted = true;
    AdSimulator::Get().Record("primary.mediation.start");
}

}  // namespace phone
