/*
 * Implements the platform calls without reaching any platform. The calls up to ShareSuccess do
 * nothing or return an empty string, while those from GetDeviceID on throw
 * NotImplementedException, so callers can run the first group freely but must avoid or catch the
 * second.
 */
#include "services/platform/FaceBookUtils.h"

#include "engine/Log.h"
#include "framework/bus/NotImplementedException.h"

void FaceBookUtils::Clipboard(const std::string&, const std::string&) {}
void FaceBookUtils::JumpAppStore() {}
void FaceBookUtils::SendEmail(const std::string&, const std::string&, const std::string&, const std::string&) {}
void FaceBookUtils::Fit() {}
void FaceBookUtils::Init() {}
std::string FaceBookUtils::GetCountryCode() { return std::string(); }
std::string FaceBookUtils::RequestSign() { return std::string(); }
void FaceBookUtils::GetOSVersion() {}
// The text is dropped, so no version number is stored from it.
void FaceBookUtils::ResultOsVersion(const std::string&) {}
void FaceBookUtils::SetVibrator(int64_t, int32_t) {}
void FaceBookUtils::SetApplicationBrightnessTo(float) {}
void FaceBookUtils::SetBadger(int32_t) {}
void FaceBookUtils::SetAbOpen(bool) {}
void FaceBookUtils::JumpAppStoreUrl(const std::string&) {}
void FaceBookUtils::ShareCancel(const std::string&) {}
void FaceBookUtils::ShareSuccess(const std::string&) {}
// From here on even plain questions throw: IsOpenAdAvailable does not answer false, so it cannot
// be used to probe for support.
std::string FaceBookUtils::GetDeviceID() { throw NotImplementedException(); }
void FaceBookUtils::JumpYoutubeURL(const std::string&) { throw NotImplementedException(); }
void FaceBookUtils::ShowOpenAd() { throw NotImplementedException(); }
void FaceBookUtils::ReLoadOpenAds() { throw NotImplementedException(); }
bool FaceBookUtils::IsOpenAdAvailable() { throw NotImplementedException(); }
std::string FaceBookUtils::GetPkgName() { throw NotImplementedException(); }
bool FaceBookUtils::CheckAppInstalled(const std::string&) { throw NotImplementedException(); }
int64_t FaceBookUtils::GetFreeDiskSpace() { throw NotImplementedException(); }
