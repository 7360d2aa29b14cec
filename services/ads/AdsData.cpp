/*
 * Keeps the ad-unit ids in static lists that hold test ids from start-up until Load replaces them
 * with values from the settings, with the same test ids as defaults. The two key getters read the
 * settings at each call and so do not depend on Load. IAds takes its list by value, so a unit
 * built before Load keeps the ids it was given.
 */
#include "services/ads/AdsData.h"

#include "engine/SettingsStore.h"

namespace ZqCommon {

std::vector<std::string> AdsData::_BannerIDs;
std::vector<std::string> AdsData::_BtmBannerIDs = {"test-banner-bottom"};
std::vector<std::string> AdsData::_BigBannerIDs = {"test-banner-large"};
std::vector<std::string> AdsData::_VideoIDs1 = {"test-video-1"};
std::vector<std::string> AdsData::_VideoIDs2 = {"test-video-2"};
std::vector<std::string> AdsData::_IntersIDs = {"test-interstitial"};
std::vector<std::string> AdsData::_IntersVideoIDs = {"test-rewarded-interstitial"};
std::vector<std::string> AdsData::_IronSrouceBannerID = {""};

namespace {
std::vector<std::string> one(const char* key, const char* def) {
    return {engine::PlayerPrefs::GetString(std::string("ads.") + key, def)};
}
}  // namespace

std::string AdsData::PublisherId() { return engine::PlayerPrefs::GetString("ads.PublisherID", "pub-test"); }

std::string AdsData::FallbackAppKey() { return engine::PlayerPrefs::GetString("ads.FallbackAppKey", "000000000"); }

void AdsData::Load() {
    // BannerAds::BeginLoad returns early for an empty list, so no banner is requested from it.
    _BannerIDs.clear();
    _BtmBannerIDs = one("BtmBannerID", "test-banner-bottom");
    _BigBannerIDs = one("BigBannerID", "test-banner-large");
    _VideoIDs1 = one("VideoID1", "test-video-1");
    _VideoIDs2 = one("VideoID2", "test-video-2");
    _IntersIDs = one("IntersID", "test-interstitial");
    _IntersVideoIDs = one("IntersVideoID", "test-rewarded-interstitial");
    _IronSrouceBannerID = {""};
}

}  // namespace ZqCommon
