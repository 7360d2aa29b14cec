#pragma once
#include <cstdint>
#include <string>

#include "services/platform/ISDKUtils.h"

// The platform glue of the iOS build; only the share results and the sign
// text are provided, the rest does nothing or fails. Never created in this
// system.
class IOSUtils : public ISDKUtils {
public:
    void Clipboard(const std::string& title, const std::string& context) override;
    void JumpAppStore() override;
    void SendEmail(const std::string& email, const std::string& title, const std::string& content,
                   const std::string& error) override;
    void Fit() override;
    void Init() override;
    std::string GetCountryCode() override;
    std::string RequestSign() override;
    void GetOSVersion() override;
    void ResultOsVersion(const std::string& version) override;
    void SetVibrator(int64_t milliseconds, int32_t amplitude) override;
    void SetApplicationBrightnessTo(float vlaue) override;
    void SetBadger(int32_t num) override;
    void SetAbOpen(bool b) override;
    void JumpAppStoreUrl(const std::string& url) override;
    void ShareCancel(const std::string& value) override;
    void ShareSuccess(const std::string& value) override;
    std::string GetDeviceID() override;
    void JumpYoutubeURL(const std::string& id) override;
    void ShowOpenAd() override;
    void ReLoadOpenAds() override;
    bool IsOpenAdAvailable() override;
    std::string GetPkgName() override;
    bool CheckAppInstalled(const std::string& pkgName) override;
    int64_t GetFreeDiskSpace() override;

    // Build settings: the store application id and the analytics application key.
    static std::string _AppId;
    static std::string _AnalyticsKey;
};
