#pragma once
#include <cstdint>
#include <string>

#include "phone/bridge/JavaBridge.h"
#include "services/platform/ISDKUtils.h"

// The Android implementation: static calls on the maker's Java classes through
// the engine's Java bridge.
class AndroidUtils : public ISDKUtils {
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

    // The engine's Java player class and its "currentActivity".
    std::string jc;
    phone::JavaObject jo;
    // zq.common.Utils and ZqUtils.AdsUtils; empty until Init has found them.
    std::string _CommonUtils;
    std::string _AdsUtils;

    // Counted launches as of the last SetAbOpen.
    int32_t _FreeOpenNum = 0;
    int32_t _FreeOpenMax = 3;
    // The badge count last asked for.
    int32_t _RedNum = 0;

private:
    phone::JavaValue Common(const std::string& method, std::vector<phone::JavaArg> args = {});
    phone::JavaValue Ads(const std::string& method, std::vector<phone::JavaArg> args = {});
};
