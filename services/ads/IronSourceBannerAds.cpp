/*
 * Keeps one fallback-network banner loaded and shows it only if it is wanted. BeginLoad starts a
 * load or displays a banner already there; the loaded event then reads _NeedOpen to choose between
 * Show and Hide. The handlers are installed on the shared agent at the first load and stay for
 * later ones.
 */
#include "services/ads/IronSourceBannerAds.h"

#include "phone/ads/FallbackAdNetwork.h"

namespace ZqCommon {

IronSourceBannerAds::IronSourceBannerAds(phone::AdPosition position, phone::AdSize size, bool wanted,
                                         std::vector<std::string> ids)
    : IAds(std::move(ids)), _Pos(position), _AdSize(size) {
    _NeedOpen = wanted;
}

void IronSourceBannerAds::BeginLoad(bool onlyload) {
    if (!onlyload) _NeedOpen = true;
    if (_IDs.empty()) return;
    // A load is already running; the _NeedOpen set above is enough, since the loaded handler
    // displays the banner.
    if (_Status == ADS_STATUS::LOAD) return;
    if (_Status == ADS_STATUS::NONE) {
        _IdIndex = 0;
        Load();
    } else if (!onlyload) {
        Show();
    }
}

void IronSourceBannerAds::Load() {
    _Status = ADS_STATUS::LOAD;
    auto& agent = phone::FallbackAdNetwork::Agent();
    if (!_IsInitEvent) {
        agent.BannerOnAdLoaded = Guarded([this] {
            _Status = ADS_STATUS::DONE;
            if (_NeedOpen) Show();
            else Hide();
        });
        agent.BannerOnAdLoadFailed = Guarded([this](const std::string&) {
            // The ids only count the attempts: with two, the first failure moves the index to 1
            // and loads again, the second makes it 2 and Destroy returns the status to NONE.
            ++_IdIndex;
            if (static_cast<size_t>(_IdIndex) < _IDs.size()) Load();
            else Destroy();
        });
        agent.BannerOnAdClicked = [] {};
        agent.BannerOnAdScreenPresented = [] {};
        agent.BannerOnAdScreenDismissed = [] {};
        agent.BannerOnAdLeftApplication = [] {};
        _IsInitEvent = true;
    }
    agent.LoadBanner(phone::AdSize{320, 50}, phone::AdPosition::Bottom);
}

void IronSourceBannerAds::Destroy() {
    phone::FallbackAdNetwork::Agent().DestroyBanner();
    _Status = ADS_STATUS::NONE;
}

void IronSourceBannerAds::Hide() {
    phone::FallbackAdNetwork::Agent().HideBanner();
    _NeedOpen = false;
}

void IronSourceBannerAds::Show() { phone::FallbackAdNetwork::Agent().DisplayBanner(); }

void IronSourceBannerAds::OnlyHide() {
    if (_NeedOpen) phone::FallbackAdNetwork::Agent().HideBanner();
}

void IronSourceBannerAds::OnlyShow() {
    if (_NeedOpen) phone::FallbackAdNetwork::Agent().DisplayBanner();
}

}  // namespace ZqCommon
