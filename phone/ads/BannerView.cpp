/*
 * Keeps one banner's flags and turns them into a single on-or-off entry in the simulator's
 * overlay, identified by the view's own address. Setters and load answers change a flag and then
 * call Refresh, which is where the flags are combined.
 */
#include "phone/ads/BannerView.h"

#include "phone/ads/AdSimulator.h"

namespace phone {

BannerView::BannerView(const std::string& adUnitId, AdSize size, AdPosition position)
    : adUnitId_(adUnitId), size_(size), position_(position) {}

// Withdraws the entry, which would otherwise keep the address of a dead view.
BannerView::~BannerView() { AdSimulator::Get().overlay().SetBanner(this, AdNetwork::Primary, size_, position_, false); }

void BannerView::LoadAd(const AdRequest& request) {
    if (destroyed_) return;
    AdSimulator& sim = AdSimulator::Get();
    std::weak_ptr<int> life = life_;
    if (adUnitId_.empty()) {
        sim.Schedule(0, [this, life] {
            // `life` is tested first because destroyed_ may not be read once the view is gone.
            if (life.expired() || destroyed_) return;
            if (auto f = OnBannerAdLoadFailed) f("empty ad unit id");
        });
        return;
    }
    sim.Load(AdNetwork::Primary, AdKind::Banner, &request, [this, life](bool filled) {
        if (life.expired() || destroyed_) return;
        // A reload that isn't filled takes down a banner already showing.
        loaded_ = filled;
        Refresh();
        if (filled) {
            // Calls a copy, since the handler may call Destroy, which clears the member while it
            // runs.
            if (auto f = OnBannerAdLoaded) f();
        } else if (auto f = OnBannerAdLoadFailed) {
            f("no fill");
        }
    });
}

void BannerView::Show() {
    visible_ = true;
    Refresh();
}

void BannerView::Hide() {
    visible_ = false;
    Refresh();
}

void BannerView::SetPosition(AdPosition position) {
    position_ = position;
    Refresh();
}

void BannerView::Destroy() {
    destroyed_ = true;
    loaded_ = false;
    OnBannerAdLoaded = nullptr;
    OnBannerAdLoadFailed = nullptr;
    OnAdFullScreenContentOpened = nullptr;
    OnAdFullScreenContentClosed = nullptr;
    Refresh();
}

void BannerView::Refresh() {
    AdSimulator::Get().overlay().SetBanner(this, AdNetwork::Primary, size_, position_,
                                           loaded_ && visible_ && !destroyed_);
}

}  // namespace phone
