#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"

// The one door to the phone's own functions. Implementations sit on the scene
// object "main"; the phone's answers arrive there by method name.
class ISDKUtils : public engine::Component {
public:
    // The Android API level: -1 until the platform has answered, 0 when the
    // answer was not a number.
    int32_t _VersionNum = -1;
    // The screen report has been sent.
    bool isInitScreen = false;

    // Registers the answers by name: "GetFitHeight" and "ResultOsVersion".
    void Awake() override;

    virtual void Clipboard(const std::string& title, const std::string& context) = 0;
    virtual void JumpAppStore() = 0;
    virtual void SendEmail(const std::string& email, const std::string& title, const std::string& content,
                           const std::string& error) = 0;
    virtual void Fit() = 0;
    virtual void Init() = 0;
    virtual std::string GetCountryCode() = 0;
    virtual std::string RequestSign() = 0;
    virtual void GetOSVersion() = 0;
    virtual void ResultOsVersion(const std::string& version) = 0;
    virtual void SetVibrator(int64_t milliseconds, int32_t amplitude) = 0;
    virtual void SetApplicationBrightnessTo(float vlaue) = 0;
    virtual void SetBadger(int32_t num) = 0;
    virtual void SetAbOpen(bool b) = 0;
    virtual void JumpAppStoreUrl(const std::string& url) = 0;
    virtual void ShareCancel(const std::string& value) = 0;
    virtual void ShareSuccess(const std::string& value) = 0;
    virtual std::string GetDeviceID() = 0;
    virtual void JumpYoutubeURL(const std::string& id) = 0;
    virtual void ShowOpenAd() = 0;
    virtual void ReLoadOpenAds() = 0;
    virtual bool IsOpenAdAvailable() = 0;
    virtual std::string GetPkgName() = 0;
    virtual bool CheckAppInstalled(const std::string& pkgName) = 0;
    // Free space of the data folder's disk in whole megabytes (MiB, rounded
    // down), so a threshold of 50 means 50 MiB.
    virtual int64_t GetFreeDiskSpace() = 0;

    // The notch utility's answer "a|b|inset": reports the screen with that inset
    // (0 when the third field is missing or not a number).
    void GetFitHeight(const std::string& str);
    // Sends the screen report ("GameMain" with width, height and inset) once.
    void InitScreen(int32_t fit);
};
