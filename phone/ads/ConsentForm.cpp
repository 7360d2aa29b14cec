/*
 * Finds a consent answer and sends it to the scene as a message, on a later frame than the
 * request. A valid stored answer wins; otherwise a windowed engine asks through the overlay and a
 * headless one falls back to a fixed reply. All three routes end in Reply, so each answer is
 * recorded the same way.
 */
#include "phone/ads/ConsentForm.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "phone/ads/AdSimulator.h"
#include "phone/bridge/JavaBridge.h"

namespace phone {

namespace {
bool valid(const std::string& a) { return a == "PERSONALIZED" || a == "NON_PERSONALIZED"; }

// Returns `def` when the argument is absent or holds another type, so a short or odd call from the
// bridge doesn't throw.
template <class T>
T arg(const std::vector<JavaArg>& a, size_t i, T def) {
    if (i < a.size())
        if (auto* v = std::get_if<T>(&a[i])) return *v;
    return def;
}
}  // namespace

void ConsentForm::Reply(const std::string& answer, double delay) {
    AdSimulator& sim = AdSimulator::Get();
    uint32_t gen = sim.generation();
    sim.Schedule(delay, [answer, gen] {
        // An answer belonging to a run before the last reset must not reach the new scene.
        if (gen != AdSimulator::Get().generation()) return;
        AdSimulator::Get().Record("consent.answer " + answer);
        if (engine::Engine* e = engine::Engine::Instance()) e->scene().SendMessage("main", "OkBack", answer);
    });
}

void ConsentForm::RequestConsentInfoUpdate(const std::string& publisherId, bool tagForUnderAge,
                                           const std::string& privacyUrl) {
    AdSimulator& sim = AdSimulator::Get();
    // Only the length of the publisher id is recorded, not the id itself.
    sim.Record(std::string("consent.request underAge=") + (tagForUnderAge ? "true" : "false") +
               " publisher(" + std::to_string(publisherId.size()) + " chars) privacy " +
               (privacyUrl.empty() ? "none" : privacyUrl));
    // The repeated request gets no reply of its own; the pending question will produce the one
    // answer.
    if (sim.overlay().askingConsent()) return;   // the question is already on screen
    float delay = engine::PlayerPrefs::GetFloat(kDelayKey, 1.0f);
    if (!(delay >= 0.0f && delay < 3600.0f)) {
        engine::Log::Warning("consent: delay out of range, using 1 s");
        delay = 1.0f;
    }
    std::string stored = engine::PlayerPrefs::GetString(kAnswerKey);
    // An unknown stored value is treated as if nothing were stored, so the player can be asked
    // again.
    if (!stored.empty() && !valid(stored)) {
        engine::Log::Warning("consent: ignoring the stored answer \"" + stored + "\"");
        stored.clear();
    }
    if (!stored.empty()) {
        Reply(stored, delay);
        return;
    }
    engine::Engine* e = engine::Engine::Instance();
    if (e && !e->config().headless) {
        // The answer is stored before the reply goes out, so later requests find it and skip the
        // question. The delay is zero because the player has already taken time to choose.
        sim.overlay().AskConsent([](const std::string& answer) {
            engine::PlayerPrefs::SetString(kAnswerKey, answer);
            Reply(answer, 0);
        });
        return;
    }
    // This default isn't stored, so a later windowed run still asks.
    engine::Log::Info("consent: no answer stored, answering NON_PERSONALIZED");
    Reply("NON_PERSONALIZED", delay);
}

void ConsentForm::Define(JavaBridge& bridge) {
    bridge.Define(JavaBridge::kAdsUtils, "RequestConsentInfoUpdate", [](const std::vector<JavaArg>& a) -> JavaValue {
        // publisher id, activity, under-age tag, privacy page
        RequestConsentInfoUpdate(arg<std::string>(a, 0, {}), arg<bool>(a, 2, false), arg<std::string>(a, 3, {}));
        return {};
    });
}

}  // namespace phone
