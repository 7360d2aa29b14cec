/*
 * Implements the platform calls with three kinds of behaviour: some do nothing, some throw
 * NotImplementedException, and the sign text and share results do real work. Callers need to know
 * which kind they reach, since neighbouring calls differ.
 */
#include "services/platform/IOSUtils.h"

#include "engine/Log.h"
#include "framework/bus/NotImplementedException.h"

std::string IOSUtils::_AppId;
std::string IOSUtils::_AnalyticsKey = "000000000000000000000000";

void IOSUtils::Clipboard(const std::string&, const std::string&) {}
void IOSUtils::JumpAppStore() {}
void IOSUtils::SendEmail(const std::string&, const std::string&, const std::string&, const std::string&) {}
void IOSUtils::Fit() {}
void IOSUtils::Init() {}
std::string IOSUtils::GetCountryCode() { throw NotImplementedException(); }
// Built on each call from the static key, so a changed key shows in the next result.
std::string IOSUtils::RequestSign() { return "1|" + _AnalyticsKey + "|IOS"; }
void IOSUtils::GetOSVersion() {}
// GetOSVersion asks for nothing, but the base class registers this method by name, so an answer
// sent anyway ends in the exception.
void IOSUtils::ResultOsVersion(const std::string&) { throw NotImplementedException(); }
void IOSUtils::SetVibrator(int64_t, int32_t) {}
// AutoBrightness calls this from Update, so dimming through this class would throw there.
void IOSUtils::SetApplicationBrightnessTo(float) { throw NotImplementedException(); }
void IOSUtils::SetBadger(int32_t) {}
void IOSUtils::SetAbOpen(bool) { throw NotImplementedException(); }
void IOSUtils::JumpAppStoreUrl(const std::string&) { throw NotImplementedException(); }
// Both share results, success included, are written at error level and go no further.
void IOSUtils::ShareCancel(const std::string& value) { engine::Log::Error("ShareCancel=" + value); }
void IOSUtils::ShareSuccess(const std::string& value) { engine::Log::Error("ShareSuccess=" + value); }
std::string IOSUtils::GetDeviceID() { throw NotImplementedException(); }
void IOSUtils::JumpYoutubeURL(const std::string&) { throw NotImplementedException(); }
void IOSUtils::ShowOpenAd() { throw NotImplementedException(); }
void IOSUtils::ReLoadOpenAds() { throw NotImplementedException(); }
bool IOSUtils::IsOpenAdAvailable() { throw NotImplementedException(); }
std::string IOSUtils::GetPkgName() { throw NotImplementedException(); }
bool IOSUtils::CheckAppInstalled(const std::string&) { throw NotImplementedException(); }
int64_t IOSUtils::GetFreeDiskSpace() { throw NotImplementedException(); }
