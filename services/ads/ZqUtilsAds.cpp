/*
 * Runs the ad placements for the game: it gets the player's consent answer, starts the networks,
 * and serves show requests through static calls. Each frame Update first retries the consent
 * request, then polls the placements and hands a finished show's result to CallBack. No placement
 * is built until OkBack has an answer, as InitAds creates them from AdsData. One callback slot,
 * _CallBack, is shared by videos and interstitials, so a new show replaces what it held; requests
 * made inside a running callback are queued. The static banner flags remember wishes made before
 * the banners exist.
 */
#include "services/ads/ZqUtilsAds.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/Msg.h"
#include "phone/ads/AdSimulator.h"
#include "phone/ads/AppOpenAds.h"
#include "phone/ads/ConsentForm.h"
#include "phone/ads/FallbackAdNetwork.h"
#include "phone/ads/PrimaryAdNetwork.h"
#include "phone/bridge/JavaBridge.h"
#include "services/ads/AdsData.h"
#include "services/platform/SDKUtils.h"

namespace ZqCommon {

ZqUtilsAds* ZqUtilsAds::inst = nullptr;
bool ZqUtilsAds::_BannerShowTop = false;
bool ZqUtilsAds::_BannerShowBtm = false;
bool ZqUtilsAds::_BannerShowBig = false;
bool ZqUtilsAds::isTouch = false;

namespace {
// Wraps a handler so that it does nothing once the life token is gone, since a network may answer
// after this object is destroyed.
template <class F>
auto guarded(const std::shared_ptr<int>& life, F f) {
    return [w = std::weak_ptr<int>(life), f = std::move(f)]() {
        if (!w.expired()) f();
    };
}
}  // namespace

ZqUtilsAds::ZqUtilsAds() { inst = this; }

ZqUtilsAds::~ZqUtilsAds() {
    // A newer instance may have taken the pointer, and destroying the old one must not clear it.
    if (inst == this) inst = nullptr;
}

bool ZqUtilsAds::Online() { return engine::PlayerPrefs::GetInt("phone.online", 1) != 0; }

void ZqUtilsAds::Awake() {
    if (engine::Engine* e = engine::Engine::Instance()) phone::AdSimulator::Get().Install(*e);
    // The phone's consent step and app-open ads answer through the bridge.
    phone::ConsentForm::Define(phone::JavaBridge::Instance());
    phone::AppOpenAds::Define(phone::JavaBridge::Instance());
    RegisterMethod("OkBack", [this](const std::string& s) { OkBack(s); });
}

void ZqUtilsAds::Update() {
    LinkAds();
    // 0 means no consent answer yet, 1 non-personalised, 2 personalised.
    if (_IsChildAds == 0) return;
    auto deliver = [](int32_t r) {
        // -1 means nothing to report; 1 is passed on as success and any other value as failure.
        if (r != -1) CallBack(r == 1);
    };
    if (_VideoAds1) deliver(_VideoAds1->Update());
    if (_VideoAds2) deliver(_VideoAds2->Update());
    if (_InterAds) deliver(_InterAds->Update());
    if (_InterVideoAds) deliver(_InterVideoAds->Update());
    if (_TopAds) _TopAds->Update();
    if (_BtmAds) _BtmAds->Update();
    if (_BigAds) _BigAds->Update();
}

void ZqUtilsAds::LinkAds() {
    if (!Online() || isLinkAdsed) return;
    // Counts down in seconds and asks again every 15 until InitAds sets isLinkAdsed, so a lost
    // answer is retried.
    time -= engine::Time::deltaTime();
    if (time >= 0) return;
    time = 15;
    phone::PrimaryAdNetwork::SetAppPauseOnBackground(true);
    phone::PrimaryAdNetwork::Initialize(guarded(life_, [this] {
        primaryStarted_ = true;
        StartMediation();
    }));
    auto& bridge = phone::JavaBridge::Instance();
    bridge.CallStatic(phone::JavaBridge::kAdsUtils, "RequestConsentInfoUpdate",
                      {AdsData::PublisherId(), bridge.GetStatic(phone::JavaBridge::kPlayerClass, "currentActivity"),
                       true, AppParam::_PrivacyURL});
}

void ZqUtilsAds::StartMediation() {
    // The adapter is told the player's own answer, so it waits for both the
    // network's start and that answer.
    if (mediationStarted_ || !primaryStarted_ || _IsChildAds == 0) return;
    mediationStarted_ = true;
    phone::PrimaryAdNetwork::SetMediationAgeRestricted(true);
    phone::PrimaryAdNetwork::SetMediationConsent(_IsChildAds == 2);
    phone::PrimaryAdNetwork::StartMediation();
}

// An unknown status is refused only while there is no answer; after one, the earlier choice is
// kept and applied again.
void ZqUtilsAds::OkBack(const std::string& status) {
    if (status == "NON_PERSONALIZED") _IsChildAds = 1;
    else if (status == "PERSONALIZED") _IsChildAds = 2;
    if (_IsChildAds == 0) {
        engine::Log::Warning("ads: consent answer not understood: \"" + status + "\"");
        return;
    }
    IAds::nonPersonalized = _IsChildAds != 2;
    engine::Log::Info(std::string("ads: consent ") + (_IsChildAds == 2 ? "PERSONALIZED" : "NON_PERSONALIZED"));
    InitAds();
    StartMediation();
}

void ZqUtilsAds::InitAds() {
    if (isLinkAdsed) return;
    isLinkAdsed = true;
    AdsData::Load();
    auto& agent = phone::FallbackAdNetwork::Agent();
    agent.SetMetaData("Pangle_COPPA", "0");
    agent.SetMetaData("InMobi_AgeRestricted", "false");
    agent.SetMetaData("Mintegral_COPPA", "false");
    agent.SetConsent(_IsChildAds == 2);
    agent.OnSdkInitializationCompleted = guarded(life_, [this] { OnFallbackStarted(); });
    agent.Init(AdsData::FallbackAppKey(), {"REWARDED_VIDEO", "INTERSTITIAL", "BANNER"});

    if (!AdsData::_VideoIDs1.empty()) _VideoAds1 = std::make_unique<VideoMgr>(AdsData::_VideoIDs1);
    if (!AdsData::_VideoIDs2.empty()) _VideoAds2 = std::make_unique<VideoMgr>(AdsData::_VideoIDs2);
    if (!AdsData::_IntersVideoIDs.empty()) _InterVideoAds = std::make_unique<InterstitialVideoMgr>(AdsData::_IntersVideoIDs);
    if (!AdsData::_IntersIDs.empty()) _InterAds = std::make_unique<InterstitialMgr>(AdsData::_IntersIDs);

    // The screen has no separate safe-area width on our hosts.
    int32_t screen = engine::Screen::width();
    // Converts pixels to density-independent units: 1080 pixels at a scale of 2.5 give a width of
    // 432.
    auto width = static_cast<int32_t>(static_cast<float>(screen) / phone::PrimaryAdNetwork::GetDeviceScale());
    phone::AdSize adaptive = phone::PrimaryAdNetwork::AnchoredAdaptiveBanner(width);
    _TopAds = std::make_unique<BannerMgr>(phone::AdPosition::Top, adaptive, AdsData::_BannerIDs, _BannerShowTop);
    _BtmAds = std::make_unique<BannerMgr>(phone::AdPosition::Bottom, adaptive, AdsData::_BtmBannerIDs, _BannerShowBtm);
    _BigAds = std::make_unique<BannerMgr>(phone::AdPosition::Top, phone::PrimaryAdNetwork::MediumRectangle(),
                                          AdsData::_BigBannerIDs, _BannerShowBig);
}

// Adds the fallback to the bottom banner, the interstitial and the first video placement only; the
// tests cover placements that were not created because their id list was empty.
void ZqUtilsAds::OnFallbackStarted() {
    if (_BtmAds) _BtmAds->InitIronSource(phone::AdPosition::Bottom, {320, 50}, AdsData::_IronSrouceBannerID, _BannerShowBtm);
    if (_InterAds) _InterAds->InitIronSource({});
    if (_VideoAds1) _VideoAds1->InitIronSource();
}

void ZqUtilsAds::OnApplicationPause(bool paused) { phone::FallbackAdNetwork::Agent().OnApplicationPause(paused); }

// Leaving stores a time in t, coming back decides on an ad. With isTouch set, leaving at 100 s and
// returning at 125 s gives 25 > 20 and may show one; without it t is 10099, the difference is
// negative and only the app-open branch at the end remains. isTouch is cleared on each loss of
// focus, so it counts for one departure.
void ZqUtilsAds::OnApplicationFocus(bool focus) {
    auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
    ISDKUtils* sdk = SDKUtils::inst();
    if (!focus) {
        t = isTouch ? now : now + 9999;
        if (sdk) sdk->SetBadger(1);
        isTouch = false;
        return;
    }
    // A waiting callback means a show is in progress, and the focus coming back may be from that
    // ad.
    if (inst == nullptr || _CallBack) return;
    bool openAd = sdk && sdk->IsOpenAdAvailable();
    if (now - t > 20 && now - other_t > 20 && engine::Time::time() > 60) {
        if ((_InterAds && _InterAds->IsOnAdmobLoaded()) || !openAd) {
            OnShowInterstitial(nullptr);
        } else {
            sdk->ShowOpenAd();
            Msg::UmengLog("OpenAd", "插页过期了，播放开屏");
        }
        return;
    }
    if (openAd) {
        sdk->ShowOpenAd();
        // Setting it 30 s ahead of now makes the 20 s test above hold off for 50 s: shown at 200,
        // the next interstitial from here needs a time past 250.
        other_t = now + 30;
    }
}

bool ZqUtilsAds::CanLookVideo() {
    if (!inst) return false;
    return (inst->_VideoAds1 && inst->_VideoAds1->_CanLookVideoTime() > 0) ||
           (inst->_VideoAds2 && inst->_VideoAds2->_CanLookVideoTime() > 0);
}

bool ZqUtilsAds::_CanLookInterVideo() { return inst && inst->_InterVideoAds && inst->_InterVideoAds->_CanLookVideo(); }

bool ZqUtilsAds::InterAdsIsLoaded() { return inst && inst->_InterAds && inst->_InterAds->IsLoaded(); }

// Returns true if the request was put off, and the caller must then stop; false means go on now.
bool ZqUtilsAds::QueueWhileCalling(std::function<void()> request) {
    if (!inst || inst->callbackDepth_ == 0) return false;
    inst->queued_.push_back(std::move(request));
    return true;
}

void ZqUtilsAds::OnShowVideo(const std::function<void(bool)>& cb) {
    if (!inst) {
        // Without the glue nothing can play: refuse at once rather than lose the callback.
        if (cb) cb(false);
        return;
    }
    if (QueueWhileCalling([cb] { OnShowVideo(cb); })) return;
    inst->_CallBack = cb;
    int32_t a = inst->_VideoAds1 ? inst->_VideoAds1->_CanLookVideoTime() : -1;
    int32_t b = inst->_VideoAds2 ? inst->_VideoAds2->_CanLookVideoTime() : -1;
    if (a <= 0 && b <= 0) {
        CallBack(false);
        return;
    }
    // The smaller positive time, the older video, goes first: 40 and 25 choose the second
    // placement, 40 and -1 the first.
    if (a > 0 && (b <= 0 || a <= b)) inst->_VideoAds1->Show();
    else inst->_VideoAds2->Show();
}

void ZqUtilsAds::OnShowInterVideo(const std::function<void(bool)>& cb) {
    if (!inst) {
        if (cb) cb(false);
        return;
    }
    if (QueueWhileCalling([cb] { OnShowInterVideo(cb); })) return;
    inst->_CallBack = cb;
    if (inst->_InterVideoAds && inst->_InterVideoAds->IsLoaded()) inst->_InterVideoAds->Show();
    else CallBack(false);
}

void ZqUtilsAds::OnShowInterstitial(const std::function<void(bool)>& cb) {
    if (!inst) return;
    if (QueueWhileCalling([cb] { OnShowInterstitial(cb); })) return;
    inst->_CallBack = cb;
    if (inst->_InterAds && inst->_InterAds->IsLoaded()) inst->_InterAds->Show();
    else CallBack(false);
}

void ZqUtilsAds::CallBack(bool b) {
    if (!inst || !inst->_CallBack) return;
    // The slot is emptied before the call. A request made inside the callback
    // waits until it returns and then keeps its own callback.
    std::function<void(bool)> cb = std::move(inst->_CallBack);
    // A moved-from std::function has an unspecified value, so the slot is cleared explicitly.
    inst->_CallBack = nullptr;
    ++inst->callbackDepth_;
    cb(b);
    // The callback may have destroyed this object; touching its fields then would be invalid.
    if (!inst) return;
    --inst->callbackDepth_;
    if (inst->callbackDepth_ == 0 && !inst->queued_.empty()) {
        std::function<void()> next = std::move(inst->queued_.front());
        // Taken off the queue before it runs, because it may call back into this function. One
        // request runs per finished callback; later ones wait their turn.
        inst->queued_.erase(inst->queued_.begin());
        next();
    }
}

void ZqUtilsAds::OnShowTopBanner() {
    // Recorded even with no instance, so InitAds can open the banner later.
    _BannerShowTop = true;
    if (inst && inst->_TopAds) inst->_TopAds->BeginLoad();
}

void ZqUtilsAds::TopBannerDestory() {
    _BannerShowTop = false;
    if (inst && inst->_TopAds) inst->_TopAds->HideAds();
}

void ZqUtilsAds::OnShowBannerBtm() {
    _BannerShowBtm = true;
    if (inst && inst->_BtmAds) inst->_BtmAds->BeginLoad();
}

void ZqUtilsAds::BtmBannerDestory() {
    _BannerShowBtm = false;
    if (inst && inst->_BtmAds) inst->_BtmAds->HideAds();
}

void ZqUtilsAds::OnShowBigBanner(phone::AdPosition position) {
    _BannerShowBig = true;
    if (inst && inst->_BigAds) {
        inst->_BigAds->SetPos(position);
        inst->_BigAds->BeginLoad();
    }
}

void ZqUtilsAds::BigBannerDestory() {
    _BannerShowBig = false;
    if (inst && inst->_BigAds) inst->_BigAds->HideAds();
}

// Expires the primary network's videos at once; the fallback's are not touched.
void ZqUtilsAds::CleanVideo() {
    if (!inst) return;
    if (inst->_VideoAds1) inst->_VideoAds1->CleanAds();
    if (inst->_VideoAds2) inst->_VideoAds2->CleanAds();
}

void ZqUtilsAds::CleanIntersitital() {
    if (inst && inst->_InterAds) inst->_InterAds->CleanAds();
}

void ZqUtilsAds::CleanInterstitalVideo() {
    if (inst && inst->_InterVideoAds) inst->_InterVideoAds->CleanAds();
}

// Goes on without the consent form by giving the non-personalised answer itself, each time the 5 s
// countdown drops below zero. Once InitAds has run it returns early, so a repeat only applies the
// answer again.
void ZqUtilsAds::LinkFbAds() {
    if (!Online()) return;
    engine::Log::Info("开始初始化");
    fbTime_ -= engine::Time::deltaTime();
    if (fbTime_ < 0) {
        fbTime_ = 5;
        OkBack("NON_PERSONALIZED");
    }
}

}  // namespace ZqCommon
