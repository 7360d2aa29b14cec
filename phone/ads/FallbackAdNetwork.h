#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "phone/ads/AdTypes.h"

namespace phone {

// The simulated fallback ad network, reached through one agent object: key-value
// metadata, a start with an application key and ad units, one bottom banner, an
// interstitial with a ready query, and rewarded videos that it loads by itself
// once started. Each event has one handler (subscribing again replaces it);
// events arrive on later frames. A fresh simulation gives a fresh agent.
class FallbackAdNetwork {
public:
    static FallbackAdNetwork& Agent();

    void SetMetaData(const std::string& key, const std::string& value);
    // Whether the player allowed personalised ads; every request carries it.
    void SetConsent(bool personalized);
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits);
    void OnApplicationPause(bool paused);
    std::function<void()> OnSdkInitializationCompleted;

    void LoadBanner(AdSize size, AdPosition position);
    void DisplayBanner();
    void HideBanner();
    void DestroyBanner();
    std::function<void()> BannerOnAdLoaded;
    std::function<void(const std::string& error)> BannerOnAdLoadFailed;
    std::function<void()> BannerOnAdClicked, BannerOnAdScreenPresented, BannerOnAdScreenDismissed,
        BannerOnAdLeftApplication;

    void LoadInterstitial();
    bool IsInterstitialReady() const { return interstitialReady_; }
    void ShowInterstitial();
    std::function<void()> InterstitialOnAdReady, InterstitialOnAdOpened, InterstitialOnAdClosed;
    std::function<void(const std::string& error)> InterstitialOnAdLoadFailed, InterstitialOnAdShowFailed;

    bool IsRewardedVideoAvailable() const { return videoAvailable_; }
    void ShowRewardedVideo();
    std::function<void()> RewardedVideoOnAdOpened, RewardedVideoOnAdClosed, RewardedVideoOnAdAvailable,
        RewardedVideoOnAdUnavailable, RewardedVideoOnAdRewarded;
    std::function<void(const std::string& error)> RewardedVideoOnAdShowFailed;

    // What it was told, for tests.
    const std::map<std::string, std::string>& metaData() const { return metaData_; }
    int consent() const { return consent_; }   // -1 never told, 0 non-personalised, 1 personalised
    bool initialized() const { return initialized_; }
    bool bannerLoaded() const { return bannerLoaded_; }
    bool bannerDisplayed() const { return bannerLoaded_ && bannerDisplayed_; }
    bool paused() const { return paused_; }

private:
    FallbackAdNetwork() = default;
    AdRequest Request() const;
    void LoadVideo(double delay);
    void RefreshBanner();
    // Runs fn later unless the simulation was reset in between.
    void Later(double delay, std::function<void()> fn, int frames = 1);

    std::map<std::string, std::string> metaData_;
    int consent_ = -1;
    bool initialized_ = false;
    bool rewardedUnit_ = false;
    bool paused_ = false;
    bool bannerLoaded_ = false;
    bool bannerDisplayed_ = true;
    AdSize bannerSize_;
    bool interstitialReady_ = false;
    bool interstitialLoading_ = false;
    bool videoAvailable_ = false;
    bool videoLoading_ = false;
    uint32_t generation_ = 0;
};

}  // namespace phone
