#include "phone/ads/FullScreenAd.h"

#include "phone/ads/AdSimulator.h"

namespace phone {

void FullScreenAd::Load(AdKind kind, const std::string& adUnitId, const AdRequest& request, LoadCallback callback) {
    AdSimulator& sim = AdSimulator::Get();
    if (adUnitId.empty()) {
        sim.Schedule(0, [callback] { if (callback) callback(nullptr, "empty ad unit id"); });
        return;
    }
    uint32_t gen = sim.generation();
    sim.Load(AdNetwork::Primary, kind, &request, [kind, callback, gen](bool filled) {
        if (!callback) return;
        if (!filled) {
            callback(nullptr, "no fill");
            return;
        }
        auto ad = std::make_shared<FullScreenAd>(kind);
        ad->generation_ = gen;
        callback(ad, std::string());
    });
}

void FullScreenAd::Show() { Show(nullptr); }

void FullScreenAd::Show(std::function<void(const RewardItem&)> onReward) {
    AdSimulator& sim = AdSimulator::Get();
    // The ad stays alive while it is on screen, as on the phone, even when its
    // owner has already dropped it for the next load.
    std::shared_ptr<FullScreenAd> self = shared_from_this();
    auto sink = [self](AdEvent e) { self->Deliver(e); };
    if (destroyed_ || shown_ || generation_ != sim.generation()) {
        // An ad plays once; a second show, or one of an old run, fails.
        sim.Record(std::string("primary.show ") + ToText(kind_) + " refused");
        sim.Schedule(0, [sink] { sink(AdEvent::FailedToShow); });
        return;
    }
    shown_ = true;
    onReward_ = std::move(onReward);
    sim.Show(AdNetwork::Primary, kind_, sink);
}

void FullScreenAd::Deliver(AdEvent e) {
    if (destroyed_) return;
    // Copies: a handler may destroy this ad.
    switch (e) {
        case AdEvent::Opened: if (auto f = OnAdFullScreenContentOpened) f(); break;
        case AdEvent::Closed: if (auto f = OnAdFullScreenContentClosed) f(); break;
        case AdEvent::FailedToShow: if (auto f = OnAdFullScreenContentFailed) f("show failed"); break;
        case AdEvent::Impression: if (auto f = OnAdImpressionRecorded) f(); break;
        case AdEvent::Clicked: if (auto f = OnAdClicked) f(); break;
        case AdEvent::Reward:
            if (kind_ != AdKind::Interstitial)
                if (auto f = onReward_) f(reward_);
            break;
    }
}

void FullScreenAd::Destroy() {
    destroyed_ = true;
    OnAdFullScreenContentOpened = nullptr;
    OnAdFullScreenContentClosed = nullptr;
    OnAdFullScreenContentFailed = nullptr;
    OnAdImpressionRecorded = nullptr;
    OnAdClicked = nullptr;
    onReward_ = nullptr;
}

}  // namespace phone
