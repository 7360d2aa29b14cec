/*
 * Loads one full-screen ad, shows it, and turns what follows into a result for the caller. A load
 * replaces the held ad, OnLoaded hooks its events, and Show arms a watchdog that Update lowers
 * each frame. Whichever comes first, an event or the watchdog, settles the show. Expiry is checked
 * in Update and IsLoaded, so an old ad stops counting as ready.
 */
#include "services/ads/InterstitialAds.h"

#include "engine/Time.h"

namespace ZqCommon {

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
    LoadId(*id);
}

void InterstitialAds::OnLoaded(std::shared_ptr<phone::FullScreenAd> ad) {
    interstitial = ad;
    _Status = ADS_STATUS::DONE;
    _CanLookTime = static_cast<int32_t>(engine::Time::realtimeSinceStartup());
    // The raw pointer only identifies the ad in OnShowEvent; capturing the shared_ptr in the ad's
    // own handlers would make the ad keep itself alive.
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

int32_t InterstitialAds::Update() {
    int32_t result = IAds::Update();
    int32_t old = _OpenTouchTime;
    _OpenTouchTime = Lowered(old);
    // The starting 0 and the disarmed -1 lie outside this window, and a result from the base call
    // wins over the watchdog.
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
    if (Expire(isHandle, _CanLookTime)) _OpenTouchTime = -1;
}

void InterstitialAds::SetNone() {
    _Status = ADS_STATUS::NONE;
    _CanLookTime = -1;
    _OpenTouchTime = -1;
}

}  // namespace ZqCommon
