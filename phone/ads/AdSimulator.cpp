/*
 * Stands in for ad networks by deciding how each load or show turns out and queueing the answer,
 * so that the caller hears it from Pump and not from inside its own call. An outcome is taken from
 * a scripted queue first and from the settings otherwise. An unscripted show that may start is
 * handed to the overlay, which gets its clock, pointer events and draw calls through the engine
 * hooks. Install must come before the loads and scripts of a run, because it resets them.
 */
#include "phone/ads/AdSimulator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"

namespace phone {

const char* ToText(AdNetwork n) {
    switch (n) {
        case AdNetwork::Primary: return "primary";
        case AdNetwork::Fallback: return "fallback";
        case AdNetwork::AppOpen: return "appopen";
    }
    return "?";
}

const char* ToText(AdKind k) {
    switch (k) {
        case AdKind::Banner: return "Banner";
        case AdKind::Interstitial: return "Interstitial";
        case AdKind::Rewarded: return "Rewarded";
        case AdKind::RewardedInterstitial: return "RewardedInterstitial";
        case AdKind::AppOpen: return "AppOpen";
    }
    return "?";
}

const char* ToText(AdEvent e) {
    switch (e) {
        case AdEvent::Opened: return "Opened";
        case AdEvent::Closed: return "Closed";
        case AdEvent::FailedToShow: return "FailedToShow";
        case AdEvent::Impression: return "Impression";
        case AdEvent::Clicked: return "Clicked";
        case AdEvent::Reward: return "Reward";
    }
    return "?";
}

AdSimulator& AdSimulator::Get() {
    static AdSimulator sim;
    return sim;
}

void AdSimulator::Install(engine::Engine& engine) {
    // The weak pointer expires once the last hook lambda holding the token is gone, which is how
    // the end of the old engine is noticed. That engine must therefore be destroyed before Install
    // is called for the next one.
    if (!installed_.expired()) return;
    Reset();
    auto token = std::make_shared<int>(0);
    installed_ = token;
    // The pump runs in the UI step, before "main": an answer queued on one
    // frame is seen by the ad layer in the next.
    engine.AddUiHook([this, token](double) { Pump(); });
    engine.AddPointerFilter([this, token](const engine::PointerEvent& e) {
        // Read before OnPointer, since the tap may close the overlay: that tap must still count as
        // captured, or it would also reach what lies underneath.
        bool captured = overlay_.Captures();
        overlay_.OnPointer(e);
        return captured;
    });
    engine_ = &engine;
    drawHooked_ = false;
}

void AdSimulator::Reset() {
    pending_.Clear();
    loadScripts_.clear();
    showScripts_.clear();
    calls_.clear();
    overlay_.Clear();
    // Clearing the queue can't recall answers that Pump has already taken out of it; the new
    // number is what stops those.
    ++generation_;
}

void AdSimulator::Schedule(double delaySeconds, std::function<void()> fn, int32_t laterFrames) {
    pending_.Schedule(delaySeconds, std::move(fn), laterFrames);
}

void AdSimulator::Pump() {
    double now = engine::Time::realtimeSinceStartup();
    overlay_.Advance(now);
    // Drawing is hooked on first use, so the test ad draws above the UI that
    // hooked its own drawing at start-up.
    if (!drawHooked_ && engine_ && !installed_.expired() &&
        (overlay_.active() || !overlay_.banners().empty() || overlay_.askingConsent())) {
        drawHooked_ = true;
        auto token = installed_.lock();
        // Banners and the consent question are still pictures: a frame is
        // drawn again when they change, and always while a full-screen ad runs.
        auto last = std::make_shared<std::vector<AdOverlay::Banner>>();
        // Held by shared pointer because the lambda below can't change its own by-value captures,
        // and copies of it should compare against the same memory.
        auto asked = std::make_shared<bool>(false);
        engine_->AddDrawHook([this, token](SDL_Renderer* r) { overlay_.Draw(r); },
                             [this, token, last, asked](SDL_Renderer*) {
                                 const auto& now = overlay_.banners();
                                 // The sizes are compared first because std::equal takes its
                                 // length from the first range and would read past the end of a
                                 // shorter `last`.
                                 bool same = now.size() == last->size() &&
                                             std::equal(now.begin(), now.end(), last->begin(), [](const auto& a, const auto& b) {
                                                 return a.owner == b.owner && a.net == b.net && a.pos == b.pos &&
                                                        a.size.width == b.size.width && a.size.height == b.size.height;
                                             });
                                 if (!same) *last = now;
                                 // `toggled` has to be worked out before *asked is overwritten,
                                 // otherwise the change would never show.
                                 bool asking = overlay_.askingConsent(), toggled = asking != *asked;
                                 *asked = asking;
                                 return !same || toggled || overlay_.active();
                             });
    }
    uint32_t gen = generation_;
    for (auto& fn : pending_.TakeDue()) {
        // A reset from inside an answer drops the rest of this batch as well.
        if (gen != generation_) break;
        if (fn) fn();
    }
}

void AdSimulator::Load(AdNetwork net, AdKind kind, const AdRequest* request, std::function<void(bool)> done) {
    bool filled;
    // operator[] creates an empty queue for a pair that was never scripted, which then falls
    // through to the fill rate.
    auto& script = loadScripts_[{net, kind}];
    if (!script.empty()) {
        filled = script.front();
        script.pop_front();
    } else {
        float rate = FillRate(net);
        // Rates of 1 and 0 are settled without drawing a random number. In between, a rate of 0.25
        // fills on a draw of 0.1 and not on 0.6.
        filled = rate >= 1.0f || (rate > 0.0f && engine::Random::value() < rate);
    }
    // Gives lines such as "primary.load Banner npa=0"; a null request leaves out the npa part.
    std::string line = std::string(ToText(net)) + ".load " + ToText(kind);
    if (request) line += request->nonPersonalized() ? " npa=1" : " npa=0";
    Record(line);
    // Outcome and delay are both fixed at the call, so changing a setting or script later doesn't
    // affect an answer already queued.
    Schedule(LoadDelay(net), [done = std::move(done), filled] { if (done) done(filled); });
}

void AdSimulator::Show(AdNetwork net, AdKind kind, std::function<void(AdEvent)> sink) {
    Record(std::string(ToText(net)) + ".show " + ToText(kind));
    auto& script = showScripts_[{net, kind}];
    if (!script.empty()) {
        std::vector<AdEvent> events = std::move(script.front());
        script.pop_front();
        // Event i waits i + 1 frames: a sequence of four arrives on frames 1, 2, 3 and 4 after the
        // call. An empty sequence is used up without reporting anything.
        for (size_t i = 0; i < events.size(); ++i)
            Schedule(0, [sink, e = events[i]] { if (sink) sink(e); }, static_cast<int32_t>(i) + 1);
        return;
    }
    // Checked after the script, so a scripted show plays even when shows are set to fail or
    // another ad is on screen.
    if (ShowFails(net) || overlay_.active()) {
        Schedule(0, [sink] { if (sink) sink(AdEvent::FailedToShow); });
        return;
    }
    // The overlay gets the sink for what happens later in the ad, while the two opening events are
    // queued here for the next frame.
    overlay_.Begin(net, kind, sink, engine::Time::realtimeSinceStartup(), WatchSeconds());
    Schedule(0, [sink] { if (sink) sink(AdEvent::Opened); });
    Schedule(0, [sink] { if (sink) sink(AdEvent::Impression); });
}

void AdSimulator::ScriptLoads(AdNetwork net, AdKind kind, std::vector<bool> fills) {
    auto& q = loadScripts_[{net, kind}];
    // Appends, so repeated calls extend the script, and each load takes one outcome from the
    // front.
    q.insert(q.end(), fills.begin(), fills.end());
}

void AdSimulator::ScriptShow(AdNetwork net, AdKind kind, std::vector<AdEvent> events) {
    showScripts_[{net, kind}].push_back(std::move(events));
}

void AdSimulator::Record(const std::string& line) {
    calls_.push_back(line);
    engine::Log::Info("phone.ads: " + line);
}

// rfind with position 0 tests for a match at the very start only; an empty prefix returns every
// recorded line.
std::vector<std::string> AdSimulator::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls_)
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

namespace {
// Builds setting names such as "phone.ads.primary.fill".
std::string key(AdNetwork net, const char* what) { return std::string("phone.ads.") + ToText(net) + "." + what; }
}  // namespace

float AdSimulator::FillRate(AdNetwork net) {
    float v = engine::PlayerPrefs::GetFloat(key(net, "fill"), 1.0f);
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!(v >= 0.0f && v <= 1.0f)) {
        engine::Log::Warning("phone.ads: fill rate out of 0..1, using 1");
        return 1.0f;
    }
    return v;
}

float AdSimulator::LoadDelay(AdNetwork net) {
    float v = engine::PlayerPrefs::GetFloat(key(net, "loadDelay"), 1.0f);
    // Zero is allowed and still answers on a later frame; 3600 itself is already out of range.
    if (!(v >= 0.0f && v < 3600.0f)) {
        engine::Log::Warning("phone.ads: load delay out of range, using 1 s");
        return 1.0f;
    }
    return v;
}

bool AdSimulator::ShowFails(AdNetwork net) { return engine::PlayerPrefs::GetInt(key(net, "showFails"), 0) != 0; }

float AdSimulator::WatchSeconds() {
    float v = engine::PlayerPrefs::GetFloat("phone.ads.watchSeconds", 5.0f);
    if (!(v >= 0.0f && v < 3600.0f)) {
        engine::Log::Warning("phone.ads: watch time out of range, using 5 s");
        return 5.0f;
    }
    return v;
}

}  // namespace phone
