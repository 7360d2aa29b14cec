/*
 * Simulates an ad network on top of AdSimulator, which decides whether a load fills and plays the
 * ads. Loads and shows pass through it, and their answers update the agent's flags before the
 * subscribed handlers run. Delayed work and simulator answers carry the generation they were made
 * in and are dropped after a reset. Banners and interstitials load on request, while rewarded
 * videos start after Init and then keep themselves loaded.
 */
#include "phone/ads/FallbackAdNetwork.h"

#include "engine/SettingsStore.h"
#include "phone/ads/AdSimulator.h"

namespace phone {

namespace {
// After a video load that found nothing the network tries again on its own.
constexpr double kVideoRetrySeconds = 15;
}

// The agent is overwritten in place when the generation changes, so its address stays the same for
// callbacks that hold this. Flags, metadata, consent and handlers are all lost then, and users
// have to subscribe again.
FallbackAdNetwork& FallbackAdNetwork::Agent() {
    static FallbackAdNetwork agent;
    uint32_t gen = AdSimulator::Get().generation();
    if (agent.generation_ != gen) {
        agent = FallbackAdNetwork();
        agent.generation_ = gen;
    }
    return agent;
}

void FallbackAdNetwork::Later(double delay, std::function<void()> fn, int frames) {
    uint32_t gen = generation_;
    AdSimulator::Get().Schedule(delay, [gen, fn = std::move(fn)] {
        // Compares with the simulator's generation, since the agent's own number only catches up
        // at the next Agent() call.
        if (gen == AdSimulator::Get().generation() && fn) fn();
    }, frames);
}

// Both -1 (never told) and 0 add npa=1; only 1 leaves it out. Consent is read when the request is
// built, so a later change affects only requests built after it.
AdRequest FallbackAdNetwork::Request() const {
    AdRequest r;
    // Without a consent answer nothing personalised is served.
    if (consent_ != 1) r.extras["npa"] = "1";
    return r;
}

void FallbackAdNetwork::SetMetaData(const std::string& key, const std::string& value) {
    metaData_[key] = value;
    AdSimulator::Get().Record("fallback.meta " + key + "=" + value);
}

void FallbackAdNetwork::SetConsent(bool personalized) {
    consent_ = personalized ? 1 : 0;
    AdSimulator::Get().Record(std::string("fallback.consent ") + (personalized ? "true" : "false"));
}

void FallbackAdNetwork::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    std::string units;
    // Cleared first, so a second Init without the rewarded unit does not inherit it from the
    // earlier list.
    rewardedUnit_ = false;
    for (const auto& u : adUnits) {
        units += (units.empty() ? "" : ",") + u;
        if (u == "REWARDED_VIDEO") rewardedUnit_ = true;
    }
    // The key is a build secret: only its length goes to the log.
    AdSimulator::Get().Record("fallback.init key(" + std::to_string(appKey.size()) + " chars) units " + units);
    float delay = engine::PlayerPrefs::GetFloat("phone.ads.fallback.initDelay", 0.5f);
    // Written as a negated range so that NaN, which fails every comparison, also falls back to
    // 0.5; -1 and 3600 do too.
    if (!(delay >= 0.0f && delay < 3600.0f)) delay = 0.5f;
    Later(delay, [this] {
        initialized_ = true;
        AdSimulator::Get().Record("fallback.initialized");
        // The handler runs before the first video load, so a consent it sets still goes into that
        // request.
        if (auto f = OnSdkInitializationCompleted) f();
        if (rewardedUnit_) LoadVideo(0);
    });
}

void FallbackAdNetwork::OnApplicationPause(bool paused) {
    paused_ = paused;
    AdSimulator::Get().Record(std::string("fallback.pause ") + (paused ? "true" : "false"));
}

// The size is stored at once, but the overlay is refreshed only when the load is answered. A
// filled banner then shows by itself unless HideBanner was called; an unfilled load takes down a
// banner that was already up.
void FallbackAdNetwork::LoadBanner(AdSize size, AdPosition position) {
    (void)position;   // its banner always sits at the bottom
    bannerSize_ = size;
    AdRequest req = Request();
    uint32_t gen = generation_;
    AdSimulator::Get().Load(AdNetwork::Fallback, AdKind::Banner, &req, [this, gen](bool filled) {
        if (gen != AdSimulator::Get().generation()) return;
        bannerLoaded_ = filled;
        RefreshBanner();
        if (filled) {
            if (auto f = BannerOnAdLoaded) f();
        } else if (auto f = BannerOnAdLoadFailed) {
            f("no fill");
        }
    });
}

// Before a load has filled this only notes the wish; the banner appears once the load succeeds.
void FallbackAdNetwork::DisplayBanner() {
    bannerDisplayed_ = true;
    RefreshBanner();
}

// The loaded banner is kept, so DisplayBanner can bring it back without a new load.
void FallbackAdNetwork::HideBanner() {
    bannerDisplayed_ = false;
    RefreshBanner();
}

void FallbackAdNetwork::DestroyBanner() {
    bannerLoaded_ = false;
    // Back to the starting value, so the next banner that loads is visible without a DisplayBanner
    // call.
    bannerDisplayed_ = true;
    RefreshBanner();
}

void FallbackAdNetwork::RefreshBanner() {
    AdSimulator::Get().overlay().SetBanner(this, AdNetwork::Fallback, bannerSize_, AdPosition::Bottom,
                                           bannerLoaded_ && bannerDisplayed_);
}

void FallbackAdNetwork::LoadInterstitial() {
    if (interstitialLoading_) return;
    interstitialLoading_ = true;
    AdRequest req = Request();
    uint32_t gen = generation_;
    AdSimulator::Get().Load(AdNetwork::Fallback, AdKind::Interstitial, &req, [this, gen](bool filled) {
        if (gen != AdSimulator::Get().generation()) return;
        // Cleared before the handlers run, so a handler may call LoadInterstitial again straight
        // away.
        interstitialLoading_ = false;
        interstitialReady_ = filled;
        if (filled) {
            if (auto f = InterstitialOnAdReady) f();
        } else if (auto f = InterstitialOnAdLoadFailed) {
            f("no fill");
        }
    });
}

// A ready interstitial is used up by one show and nothing reloads it here; the caller has to ask
// for the next one. A show without a ready ad reports its failure through Later, not inside this
// call.
void FallbackAdNetwork::ShowInterstitial() {
    if (!interstitialReady_) {
        AdSimulator::Get().Record("fallback.show Interstitial not ready");
        Later(0, [this] { if (auto f = InterstitialOnAdShowFailed) f("not ready"); });
        return;
    }
    interstitialReady_ = false;
    uint32_t gen = generation_;
    AdSimulator::Get().Show(AdNetwork::Fallback, AdKind::Interstitial, [this, gen](AdEvent e) {
        if (gen != AdSimulator::Get().generation()) return;
        switch (e) {
            case AdEvent::Opened: if (auto f = InterstitialOnAdOpened) f(); break;
            case AdEvent::Closed: if (auto f = InterstitialOnAdClosed) f(); break;
            case AdEvent::FailedToShow: if (auto f = InterstitialOnAdShowFailed) f("show failed"); break;
            // Impressions, clicks and rewards have no interstitial handler on this network and are
            // ignored.
            default: break;
        }
    });
}

// The loading flag is set before the delay starts, so calls made during a 15 s retry wait return
// at once and only one load is pending at a time.
void FallbackAdNetwork::LoadVideo(double delay) {
    if (videoLoading_ || videoAvailable_) return;
    videoLoading_ = true;
    Later(delay, [this] {
        AdRequest req = Request();
        AdSimulator::Get().Load(AdNetwork::Fallback, AdKind::Rewarded, &req, [this, gen = generation_](bool filled) {
            if (gen != AdSimulator::Get().generation()) return;
            // Must be cleared before the retry below, or LoadVideo would return at its first
            // check.
            videoLoading_ = false;
            videoAvailable_ = filled;
            if (filled) {
                if (auto f = RewardedVideoOnAdAvailable) f();
            } else {
                if (auto f = RewardedVideoOnAdUnavailable) f();
                // Repeats after each empty load until a video is found or the simulation is reset.
                LoadVideo(kVideoRetrySeconds);
            }
        });
    }, 0);
}

void FallbackAdNetwork::ShowRewardedVideo() {
    if (!videoAvailable_) {
        AdSimulator::Get().Record("fallback.show Rewarded not available");
        Later(0, [this] { if (auto f = RewardedVideoOnAdShowFailed) f("not available"); });
        return;
    }
    // Cleared before the show, so a second show fails and the reload after closing gets past the
    // check in LoadVideo.
    videoAvailable_ = false;
    uint32_t gen = generation_;
    AdSimulator::Get().Show(AdNetwork::Fallback, AdKind::Rewarded, [this, gen](AdEvent e) {
        if (gen != AdSimulator::Get().generation()) return;
        switch (e) {
            case AdEvent::Opened: if (auto f = RewardedVideoOnAdOpened) f(); break;
            // A reward does not start the next load; that waits until the ad has closed or failed.
            case AdEvent::Reward: if (auto f = RewardedVideoOnAdRewarded) f(); break;
            case AdEvent::Closed:
                if (auto f = RewardedVideoOnAdClosed) f();
                LoadVideo(0);
                break;
            case AdEvent::FailedToShow:
                if (auto f = RewardedVideoOnAdShowFailed) f("show failed");
                LoadVideo(0);
                break;
            default: break;
        }
    });
}

}  // namespace phone
