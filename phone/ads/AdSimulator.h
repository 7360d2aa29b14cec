#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "phone/LaterQueue.h"
#include "phone/ads/AdOverlay.h"
#include "phone/ads/AdTypes.h"

namespace engine { class Engine; }

namespace phone {

// The machinery behind the simulated ad networks: loads answer after a delay
// with a fill rate, shows play the on-screen test ad (or a scripted sequence),
// and every answer arrives on a later frame than the call. Configured by
// settings, per network ("primary", "fallback", "appopen"):
//   "phone.ads.<net>.fill"       float 0..1, default 1: share of loads that fill
//   "phone.ads.<net>.loadDelay"  float seconds, default 1
//   "phone.ads.<net>.showFails"  int, default 0: 1 makes every show fail
//   "phone.ads.watchSeconds"     float, default 5: a rewarded ad's length
// Tests script the next load outcomes and show sequences instead.
class AdSimulator {
public:
    static AdSimulator& Get();

    // Hooks the pump, the overlay drawing and the pointer into the engine's
    // frame. Calling it again for the same engine does nothing; a new engine
    // starts a fresh simulation.
    void Install(engine::Engine& engine);
    // Drops every queued answer, script, overlay and banner.
    void Reset();
    // Changes at every reset, so the SDK facades can drop state of an old run.
    uint32_t generation() const { return generation_; }

    // Delivers what is due; run once per frame by the hook (tests without an
    // engine call it themselves after engine::Time::BeginFrame).
    void Pump();

    // Runs fn no earlier than `laterFrames` frames from now and `delaySeconds`
    // of real time from now.
    void Schedule(double delaySeconds, std::function<void()> fn, int32_t laterFrames = 1);

    // A load: the script's next outcome, else the fill rate; answered after the load delay.
    void Load(AdNetwork net, AdKind kind, const AdRequest* request, std::function<void(bool filled)> done);
    // A show: the script's next sequence (one event per frame), else a failure
    // when so configured or when another ad is on screen, else the test ad overlay.
    void Show(AdNetwork net, AdKind kind, std::function<void(AdEvent)> sink);

    void ScriptLoads(AdNetwork net, AdKind kind, std::vector<bool> fills);
    void ScriptShow(AdNetwork net, AdKind kind, std::vector<AdEvent> events);

    AdOverlay& overlay() { return overlay_; }

    // What the stand-ins were told, one line each (never an id or a key); also logged.
    void Record(const std::string& line);
    const std::vector<std::string>& calls() const { return calls_; }
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
    void ClearCalls() { calls_.clear(); }

    static float FillRate(AdNetwork net);
    static float LoadDelay(AdNetwork net);
    static bool ShowFails(AdNetwork net);
    static float WatchSeconds();

private:
    AdSimulator() = default;
    using Key = std::pair<AdNetwork, AdKind>;

    LaterQueue pending_;
    std::map<Key, std::deque<bool>> loadScripts_;
    std::map<Key, std::deque<std::vector<AdEvent>>> showScripts_;
    std::vector<std::string> calls_;
    AdOverlay overlay_;
    uint32_t generation_ = 1;
    // Alive while the hooks of the installed engine exist.
    std::weak_ptr<int> installed_;
    engine::Engine* engine_ = nullptr;
    bool drawHooked_ = false;
};

}  // namespace phone
