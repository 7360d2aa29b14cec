#include "services/ads/InterstitialAds.h"

#include "engine/Time.h"
#include "framework/bus/Msg.h"
#include "framework/bus/NotImplementedException.h"

namespace ZqCommon {

void InterstitialAds::BeginLoad(bool /*onlyload*/) {
    if (_Status != ADS_STATUS::NONE) return;
    _IdIndex = 0;
    _NeedOpen = true;
    Load();
}

void InterstitialAds::Load() {
    if (interstitial) {
        interstitial->Destroy();
        interstitial.reset();
    }
    const std::string* id = CurrentId();
    if (!id) {
        _Status = ADS_STATUS::NONE;
        return;
    }
    phone::FullScreenAd::Load(phone::AdKind::Interstitial, *id, CreateAdRequest(),
                              Guarded([this](std::shared_ptr<phone::FullScreenAd> ad, const std::string&) {
                                  if (!ad) {
                                      ++_IdIndex;
                                      if (static_cast<size_t>(_IdIndex) < _IDs.size()) Load();
                                      else _Status = ADS_STATUS::NONE;
                                      return;
                                  }
                                  OnLoaded(std::move(ad));
                              }));
}

void InterstitialAds::OnLoaded(std::shared_ptr<phone::FullScreenAd> ad) {
    interstitial = ad;
    _Status = ADS_STATUS::DONE;
    _CanLookTime = static_cast<int32_t>(engine::Time::realtimeSinceStartup());
    const void* key = ad.get();
    ad->OnAdFullScreenContentOpened = Guarded([this, key] { OnShowEvent(key); });
    ad->OnAdFullScreenContentClosed = Guarded([this, key] { OnShowEvent(key); });
    ad->OnAdFullScreenContentFailed = Guarded([this, key](const std::string&) { OnShowEvent(key); });
}

void InterstitialAds::OnShowEvent(const void* ad) {
    if (!IsShowing(ad)) return;
    if (TakeResult(ad)) _Status = ADS_STATUS::SHOW;
    _CanLookTime = -1;
    _OpenTouchTime = -1;
}

void InterstitialAds::Destroy() { throw NotImplementedException(); }

int32_t InterstitialAds::Update() {
    int32_t result = IAds::Update();
    int32_t old = _OpenTouchTime;
    _OpenTouchTime = Lowered(old);
    if (result == -1 && _OpenTouchTime >= 1 && _OpenTouchTime <= 999) {
        _Status = ADS_STATUS::NONE;
        _OpenTouchTime = -1;
        _CanLookTime = -1;
        EndShowResult();
        result = 1;
    }
    CleanAds(false);
    return result;
}

void InterstitialAds::Show() {
    _CanLookTime = -1;
    _OpenTouchTime = 2000;
    BeginShowResult(interstitial.get());
    if (interstitial) interstitial->Show();
}

bool InterstitialAds::IsLoaded() {
    CleanAds(false);
    return _Status == ADS_STATUS::DONE;
}

void InterstitialAds::CleanAds(bool isHandle) {
    if (!isHandle) {
        if (_Status != ADS_STATUS::DONE || _CanLookTime == -1) return;
        if (engine::Time::realtimeSinceStartup() - _CanLookTime <= 3000) return;
    }
    _Status = ADS_STATUS::NONE;
    _CanLookTime = -1;
    _OpenTouchTime = -1;
    Msg::UmengLog("CleanAds", "Interstitial");
}

void InterstitialAds::SetNone() {
    _Status = ADS_STATUS::NONE;
    _CanLookTime = -1;
    _OpenTouchTime = -1;
}

}  // namespace ZqCommon
