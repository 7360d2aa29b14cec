/*
 * Requests the fallback network's interstitial, shows it and reports a result for the show. The
 * agent's events drive the status, while Show starts a countdown that Update lowers, so a show
 * without events still ends. The show is keyed by this unit itself, as no ad object is held here.
 */
#include "services/ads/IronSourceInterstitialAds.h"

#include "framework/bus/NotImplementedException.h"
#include "phone/ads/FallbackAdNetwork.h"

namespace ZqCommon {

void IronSourceInterstitialAds::BeginLoad(bool /*onlyload*/) {
    if (_Status != ADS_STATUS::NONE) return;
    _IdIndex = 0;
    _NeedOpen = true;
    Load();
}

void IronSourceInterstitialAds::Load() {
    auto& agent = phone::FallbackAdNetwork::Agent();
    // Load runs again after each failure that leaves an id, so the handlers are set only the first
    // time.
    if (!isInitEvent) {
        agent.InterstitialOnAdReady = Guarded([this] { _Status = ADS_STATUS::DONE; });
        agent.InterstitialOnAdLoadFailed = Guarded([this](const std::string&) {
            ++_IdIndex;
            if (static_cast<size_t>(_IdIndex) < _IDs.size()) Load();
            else _Status = ADS_STATUS::NONE;
        });
        agent.InterstitialOnAdOpened = Guarded([this] { OnShowEvent(); });
        agent.InterstitialOnAdShowFailed = Guarded([this](const std::string&) { OnShowEvent(); });
        agent.InterstitialOnAdClosed = Guarded([this] { OnShowEvent(); });
        isInitEvent = true;
    }
    agent.LoadInterstitial();
}

void IronSourceInterstitialAds::OnShowEvent() {
    if (!IsShowing(this)) return;
    if (TakeResult(this)) _Status = ADS_STATUS::SHOW;
    _OpenTouchTime = -1;
}

void IronSourceInterstitialAds::Destroy() { throw NotImplementedException(); }

bool IronSourceInterstitialAds::IsLoaded() { return phone::FallbackAdNetwork::Agent().IsInterstitialReady(); }

void IronSourceInterstitialAds::Show() {
    _OpenTouchTime = 2000;
    BeginShowResult(this);
    phone::FallbackAdNetwork::Agent().ShowInterstitial();
}

int32_t IronSourceInterstitialAds::Update() {
    int32_t result = IAds::Update();
    _OpenTouchTime = Lowered(_OpenTouchTime);
    // From 2000 the countdown has to drop to 999 or less before silence counts as success;
    // OnShowEvent sets -1 to stop it.
    if (result == -1 && _OpenTouchTime >= 1 && _OpenTouchTime <= 999) {
        _Status = ADS_STATUS::NONE;
        _OpenTouchTime = -1;
        EndShowResult();
        result = 1;
    }
    return result;
}

}  // namespace ZqCommon
