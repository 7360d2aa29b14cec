/*
 * Answers the app's ad messages by passing them to ZqUtilsAds, and decides when an app-open ad
 * goes in front. InitMgr has to run first, since it binds the messages and attaches the ad
 * component to the "main" object. Interstitials are paced by the time of the last accepted one;
 * rewarded videos are not. Results reach the caller through its callback, and the message's own
 * return value does not say whether an ad was shown.
 */
#include "services/ads/AdsCtrl.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgCallbackRecords.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/ui/UIRoot.h"
#include "framework/util/StringFormat.h"
#include "services/ads/ZqUtilsAds.h"
#include "services/moregames/AutoMgr.h"
#include "services/platform/SDKUtils.h"

using ZqCommon::ZqUtilsAds;


AdsCtrl::AdsCtrl(float maxInterTime) : _MaxInterTime(maxInterTime) {}

// The launch count before this one (0 until the launch counter has read it).
int32_t AdsCtrl::LogIn() { return AutoMgr::_LogIn; }

void AdsCtrl::InitMgr() {
    if (engine::Engine* e = engine::Engine::Instance()) {
        engine::GameObject* main = e->scene().Find("main");
        if (!main) main = e->scene().CreateObject("main");
        if (!main->GetComponent<ZqUtilsAds>()) main->AddComponent<ZqUtilsAds>();
    }
    // Every click on the UI marks a touch; the glue reads it when the app loses focus.
    UIRoot::OnTouchMark() = [] { ZqUtilsAds::isTouch = true; };
    Bind(MsgID::AdsPos, [this](IMsg* m) -> IMsgRst* {
        auto* mask = dynamic_cast<MsgInt*>(m);
        if (!mask) {
            engine::Log::Error("AdsCtrl: AdsPos needs a MsgInt record (the banner mask); ignored");
            return MsgRstInt::Get(0);
        }
        OnAdsPos(mask->_Value);
        return MsgRstInt::Get(1);
    });
    Bind(MsgID::ShowVideo, [this](IMsg* m) { return OnShowVideo(m); });
    Bind(MsgID::HasVideo, [](IMsg*) -> IMsgRst* { return MsgRstInt::Get(ZqUtilsAds::CanLookVideo() ? 1 : 0); });
    Bind(MsgID::HasInterstitialVideo,
         [](IMsg*) -> IMsgRst* { return MsgRstInt::Get(ZqUtilsAds::_CanLookInterVideo() ? 1 : 0); });
    Bind(MsgID::ShowInterstitial, [this](IMsg* m) { return OnInterstitial(m); });
    Bind(MsgID::ShowIntersVideo, [this](IMsg* m) { return ShowIntersVideo(m); });
}

bool AdsCtrl::OnUpdate(int32_t tick) {
    _ReLoadOpenAdsTime += tick;
    ISDKUtils* sdk = SDKUtils::inst();
    // The counter goes back to 0 on a reload alone, so if an ad has been held for longer than the
    // wait, the reload comes at the next update after it is gone.
    if (_ReLoadOpenAdsTime >= 60001 && sdk && !sdk->IsOpenAdAvailable()) {
        _ReLoadOpenAdsTime = 0;
        sdk->ReLoadOpenAds();
    }
    return true;
}

void AdsCtrl::OnAdsPos(int32_t mask) {
    if (mask == _Current) return;
    _Current = mask;
    if (mask & 1) ZqUtilsAds::OnShowTopBanner();
    else ZqUtilsAds::TopBannerDestory();
    if (mask & 2) ZqUtilsAds::OnShowBigBanner(phone::AdPosition::Top);
    else ZqUtilsAds::BigBannerDestory();
    if (mask & 4) ZqUtilsAds::OnShowBannerBtm();
    else ZqUtilsAds::BtmBannerDestory();
    // Has to follow the bit 2 step: for mask 8 that step first takes the large banner away, and
    // this one puts it up at the bottom. Done the other way round, it would be removed at once.
    if (mask & 8) ZqUtilsAds::OnShowBigBanner(phone::AdPosition::Bottom);
}

std::function<void(bool)> AdsCtrl::WithCredit(const std::function<void(bool)>& cb) {
    return [cb](bool b) {
        if (cb) cb(b);
        if (!b) return;
        // The caller hears the result first, and a watched ad is credited to both tasks even when
        // there is no callback.
        Msg::Send(MsgID::CompleteTask, TaskType::Daily_Ads, 1, true);
        Msg::Send(MsgID::CompleteTask, TaskType::LJ_LookAds, 1, true);
    };
}

// The callback of an ad request, or nothing (logged) for another record.
static MsgCallBackBool* Request(IMsg* msg, const char* what) {
    auto* r = dynamic_cast<MsgCallBackBool*>(msg);
    if (!r) engine::Log::Error(std::string("AdsCtrl: ") + what + " needs a MsgCallBackBool record; ignored");
    return r;
}

IMsgRst* AdsCtrl::OnShowVideo(IMsg* msg) {
    auto* req = Request(msg, "ShowVideo");
    if (!req) return nullptr;
    std::function<void(bool)> cb = req->_Cb;
    ISDKUtils* sdk = SDKUtils::inst();
    // The wait shrinks by 10 s per earlier launch: 1500 s at 0, 1000 s at 50, none from 150 on.
    // The app-open ad is an extra: the video is requested below in either case.
    if (ZqUtilsAds::CanLookVideo() && engine::Time::realtimeSinceStartup() > 1500 - 10 * LogIn() && sdk &&
        sdk->IsOpenAdAvailable()) {
        sdk->ShowOpenAd();
        ++_AddOpenAd;
        Msg::UmengLog("AddOpenAd_Video", StringFormat::Format("LogIn:{0}_{1}", {std::to_string(LogIn()), std::to_string(_AddOpenAd)}));
    }
    ZqUtilsAds::OnShowVideo(WithCredit(cb));
    return MsgRstInt::Get(1);
}

IMsgRst* AdsCtrl::ShowIntersVideo(IMsg* msg) {
    auto* req = Request(msg, "ShowIntersVideo");
    if (!req) return nullptr;
    ZqUtilsAds::OnShowInterVideo(WithCredit(req->_Cb));
    return nullptr;
}

IMsgRst* AdsCtrl::OnInterstitial(IMsg* msg) {
    auto* req = Request(msg, "ShowInterstitial");
    if (!req) return nullptr;
    std::function<void(bool)> cb = req->_Cb;
    auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
    // _InterTime starts at 0, so the first 60 s of the run are refused as well. After one accepted
    // at 70 s, the next can pass after 130 s.
    if (now - _InterTime > _MaxInterTime) {
        // The turn is used up here even if no ad turns out to be loaded.
        _InterTime = now;
        ISDKUtils* sdk = SDKUtils::inst();
        // True only with a non-null sdk, so the calls below need no check of their own.
        bool openAd = sdk && sdk->IsOpenAdAvailable();
        if (ZqUtilsAds::InterAdsIsLoaded()) {
            if (now > 1500 - 10 * LogIn() && openAd) {
                sdk->ShowOpenAd();
                ++_AddOpenAd;
                Msg::UmengLog("AddOpenAd", std::to_string(_AddOpenAd));
            }
        } else if (openAd) {
            sdk->ShowOpenAd();
            Msg::UmengLog("SwitchInterAds", "OpenAds");
        }
        ZqUtilsAds::OnShowInterstitial(cb);
    } else if (cb) {
        // A refused request is answered false inside this call.
        cb(false);
    }
    return MsgRstInt::Get(0);
}
