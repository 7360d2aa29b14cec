#pragma once
#include <functional>
#include <vector>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "phone/ads/AdTypes.h"
#include "services/ads/BannerMgr.h"
#include "services/ads/InterstitialMgr.h"
#include "services/ads/InterstitialVideoMgr.h"
#include "services/ads/VideoMgr.h"

namespace ZqCommon {

// The advertising glue on "main": starts the two networks once the player's
// consent answer is in, owns the seven placements and polls them every frame,
// hands each result to the one pending callback, switches banners, and shows
// an interstitial or an app-open ad when the player comes back to the app.
class ZqUtilsAds : public engine::Component {
public:
    ZqUtilsAds();
    ~ZqUtilsAds() override;

    static ZqUtilsAds* inst;
    // Whether each banner is wanted; kept even before the placements exist.
    static bool _BannerShowTop;
    static bool _BannerShowBtm;
    static bool _BannerShowBig;
    // Set by every click in the UI; read and cleared when the app loses focus.
    static bool isTouch;

    std::function<void(bool)> _CallBack;
    int32_t _IsChildAds = 0;   // consent: 0 none yet, 1 non-personalised, 2 personalised
    std::unique_ptr<BannerMgr> _TopAds, _BtmAds, _BigAds;
    std::unique_ptr<VideoMgr> _VideoAds1, _VideoAds2;
    std::unique_ptr<InterstitialMgr> _InterAds;
    std::unique_ptr<InterstitialVideoMgr> _InterVideoAds;
    bool isLinkAdsed = false;
    float time = 0;
    float t = 0;
    float other_t = 0;

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool paused) override;

    static bool CanLookVideo();
    static bool _CanLookInterVideo();
    static bool InterAdsIsLoaded();
    static void OnShowVideo(const std::function<void(bool)>& cb);
    static void OnShowInterVideo(const std::function<void(bool)>& cb);
    static void OnShowInterstitial(const std::function<void(bool)>& cb);
    static void OnShowTopBanner();
    static void TopBannerDestory();
    static void OnShowBannerBtm();
    static void BtmBannerDestory();
    static void OnShowBigBanner(phone::AdPosition position);
    static void BigBannerDestory();
    static void CallBack(bool b);
    static void CleanVideo();
    static void CleanIntersitital();
    static void CleanInterstitalVideo();

    // The consent answer, called by name on "main".
    void OkBack(const std::string& status);
    // A start without the consent question (nothing calls it).
    void LinkFbAds();

    // Whether the device is online: the setting "phone.online" (int, default 1).
    static bool Online();

private:
    void LinkAds();
    void InitAds();
    void StartMediation();
    void OnFallbackStarted();
    // A show requested while a result callback runs, held until it returns.
    static bool QueueWhileCalling(std::function<void()> request);

    int callbackDepth_ = 0;
    std::vector<std::function<void()>> queued_;
    bool primaryStarted_ = false;
    bool mediationStarted_ = false;
    float fbTime_ = 0;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace ZqCommon
