/*
 * Loads one banner by walking the id list from the start until an id succeeds, then shows, moves
 * or hides that view. _NeedOpen carries the latest wish across the load, whose success callback
 * turns it into Show or Hide. When the last id fails the view is dropped and the status returns to
 * NONE, from which IAds::Update can begin a new walk.
 */
#include "services/ads/BannerAds.h"

namespace ZqCommon {

BannerAds::BannerAds(phone::AdPosition position, phone::AdSize size, bool wanted, std::vector<std::string> ids)
    : IAds(std::move(ids)), _Pos(position), _AdSize(size) {
    _NeedOpen = wanted;
}

BannerAds::~BannerAds() = default;

void BannerAds::BeginLoad(bool onlyload) {
    // Set ahead of the early returns, so a call made while a load is running still makes the
    // banner appear when it arrives.
    if (!onlyload) _NeedOpen = true;
    if (_IDs.empty()) return;
    if (_Status == ADS_STATUS::LOAD) return;
    if (_Status == ADS_STATUS::NONE) {
        _IdIndex = 0;
        Load();
    } else if (!onlyload) {
        Show();
    }
}

void BannerAds::Load() {
    const std::string* id = CurrentId();
    if (!id) return;
    _Status = ADS_STATUS::LOAD;
    if (bannerView) bannerView->Destroy();
    bannerView = std::make_unique<phone::BannerView>(*id, _AdSize, _Pos);
    bannerView->OnBannerAdLoaded = Guarded([this] {
        _Status = ADS_STATUS::DONE;
        if (_NeedOpen) Show();
        else Hide();
    });
    bannerView->OnBannerAdLoadFailed = Guarded([this](const std::string&) {
        ++_IdIndex;
        if (static_cast<size_t>(_IdIndex) < _IDs.size()) Load();
        else Destroy();
    });
    bannerView->OnAdFullScreenContentOpened = [] {};
    bannerView->OnAdFullScreenContentClosed = [] {};
    bannerView->LoadAd(CreateAdRequest());
}

void BannerAds::Destroy() {
    if (bannerView) {
        bannerView->Destroy();
        bannerView.reset();
    }
    _Status = ADS_STATUS::NONE;
}

void BannerAds::Hide() {
    if (bannerView) bannerView->Hide();
    _NeedOpen = false;
}

void BannerAds::Show() {
    if (!bannerView) return;
    bannerView->Show();
    bannerView->SetPosition(_Pos);
}

}  // namespace ZqCommon
