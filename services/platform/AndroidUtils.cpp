/*
 * Turns each platform request into a static Java call and converts the loosely typed answer back
 * to a C++ value. Init has to run first, because it fills in the activity and the two class names
 * that the other calls pass on. Some answers do not come back as return values: the system version
 * and the notch height are only requested here and arrive later as named messages. Badge and
 * app-open ads add a rule of their own before the bridge is called.
 */
#include "services/platform/AndroidUtils.h"

#include <charconv>

#include "engine/Log.h"
#include "framework/bus/NotImplementedException.h"
#include "framework/lang/MutilLge.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/util/StringFormat.h"

using phone::JavaBridge;
using phone::JavaValue;

namespace {
// get_if gives null when the variant holds another type, so an empty or unexpected answer becomes
// an empty string instead of an exception.
std::string asString(const JavaValue& v) {
    auto* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}
bool asBool(const JavaValue& v) {
    auto* b = std::get_if<bool>(&v);
    return b && *b;
}
// Takes either integer width, since the answer may be held as 32 or 64 bits; other types give 0.
int64_t asLong(const JavaValue& v) {
    if (auto* l = std::get_if<int64_t>(&v)) return *l;
    if (auto* i = std::get_if<int32_t>(&v)) return *i;
    return 0;
}
// A localised format, or the key itself when the language lacks it.
std::string localised(const std::string& key, std::optional<std::string> text) { return text.value_or(key); }
}  // namespace

JavaValue AndroidUtils::Common(const std::string& method, std::vector<phone::JavaArg> args) {
    return JavaBridge::Instance().CallStatic(_CommonUtils, method, std::move(args));
}

JavaValue AndroidUtils::Ads(const std::string& method, std::vector<phone::JavaArg> args) {
    return JavaBridge::Instance().CallStatic(_AdsUtils, method, std::move(args));
}

void AndroidUtils::Init() {
    JavaBridge& b = JavaBridge::Instance();
    if (b.HasClass(JavaBridge::kPlayerClass)) {
        jc = JavaBridge::kPlayerClass;
        jo = b.GetStatic(jc, "currentActivity");
    } else {
        engine::Log::Error(std::string("AndroidUtils: no Java class ") + JavaBridge::kPlayerClass);
    }
    // Each class is looked up separately, so one missing class is logged and leaves the other
    // usable.
    for (auto [name, field] : {std::pair{JavaBridge::kCommonUtils, &_CommonUtils}, std::pair{JavaBridge::kAdsUtils, &_AdsUtils}}) {
        if (b.HasClass(name))
            *field = name;
        else
            engine::Log::Error(std::string("AndroidUtils: no Java class ") + name);
    }
}

void AndroidUtils::Clipboard(const std::string& title, const std::string& context) {
    Ads("copyTextToClipboard", {jo, title, context});
}

void AndroidUtils::JumpAppStore() { Ads("JumpAppStore", {jo}); }

void AndroidUtils::SendEmail(const std::string& email, const std::string& title, const std::string& content,
                             const std::string& error) {
    Ads("SendEmail", {jo, email, title, content, error});
}

// The return value is dropped; the inset is handled in GetFitHeight when the answer arrives.
void AndroidUtils::Fit() { JavaBridge::Instance().CallStatic(JavaBridge::kNotchUtils, "GetHeight", {jo}); }

std::string AndroidUtils::GetCountryCode() { return asString(Common("GetCountryCode", {jo})); }

std::string AndroidUtils::RequestSign() { return asString(Ads("GetUmengInfo", {jo})); }

void AndroidUtils::GetOSVersion() { Common("GetAndroidVersion"); }

void AndroidUtils::ResultOsVersion(const std::string& version) {
    // Only a whole number counts once the outer whitespace is gone: " 30\n" gives 30, while "7.1"
    // stops at the dot and gives 0. Text too large for 32 bits also gives 0.
    size_t b = version.find_first_not_of(" \t\r\n");
    size_t e = version.find_last_not_of(" \t\r\n");
    std::string v = b == std::string::npos ? std::string() : version.substr(b, e - b + 1);
    int32_t n = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    _VersionNum = (r.ec == std::errc() && r.ptr == v.data() + v.size() && !v.empty()) ? n : 0;
}

void AndroidUtils::SetVibrator(int64_t milliseconds, int32_t amplitude) {
    Common("SetVibrator", {jo, milliseconds, amplitude});
}

void AndroidUtils::SetApplicationBrightnessTo(float vlaue) {
    if (jo) JavaBridge::Instance().SetScreenBrightness(jo, vlaue);
}

// The version test below also holds back the badge while the version is -1 (not answered) or 0
// (not a number), so ResultOsVersion must have run first.
void AndroidUtils::SetBadger(int32_t num) {
    // A repeated count ends here, before any text is built.
    if (num == _RedNum) return;
    _RedNum = num;
    std::string title = StringFormat::Format(localised("{0}惊喜{1}", MutilLge::GetValue("{0}惊喜{1}")), "👉👉", "💡💡");
    std::string text = StringFormat::Format(
        localised("{0}你可以领取{1}个奖励{2}", MutilLge::GetValue("{0}你可以领取{1}个奖励{2}")), "👉👉", num,
        "🎁🎁🎁🎁🎁🎁");
    // Older systems show no badge; the count is still remembered, so it is not
    // sent later either.
    if (_VersionNum < 24) return;
    Common("SetBadger", {jo, num, title, text});
}

void AndroidUtils::SetAbOpen(bool b) {
    // The stored count carries over between launches. With a limit of 3, calls with true send
    // false at counts 1 to 3 and true from 4 on; a call with false leaves the count alone and
    // sends false.
    _FreeOpenNum = PlayerPrefsMgr::GetInt("OpenScreenNum", 0);
    if (b) {
        _FreeOpenNum += 1;
        PlayerPrefsMgr::SetInt("OpenScreenNum", _FreeOpenNum);
    }
    Ads("SetAdOpen", {b && _FreeOpenNum > _FreeOpenMax});
}

void AndroidUtils::JumpAppStoreUrl(const std::string& url) { Ads("JumpAppStoreURL", {jo, url}); }

void AndroidUtils::ShareCancel(const std::string&) { throw NotImplementedException(); }

void AndroidUtils::ShareSuccess(const std::string&) { throw NotImplementedException(); }

std::string AndroidUtils::GetDeviceID() { return asString(Ads("GetDeviceID", {jo})); }

void AndroidUtils::JumpYoutubeURL(const std::string& id) { Ads("JumpYoutubeURL", {jo, id}); }

void AndroidUtils::ShowOpenAd() {
    // Uses the count loaded by the last SetAbOpen; before that it is 0 and nothing is shown.
    if (_FreeOpenNum > _FreeOpenMax) Ads("ShowOpenAd", {jo});
}

void AndroidUtils::ReLoadOpenAds() { Ads("ReLoadOpenAds", {jo}); }

bool AndroidUtils::IsOpenAdAvailable() { return asBool(Ads("IsOpenAdAvailable")); }

std::string AndroidUtils::GetPkgName() { return asString(Ads("GetPkgName", {jo})); }

bool AndroidUtils::CheckAppInstalled(const std::string& pkgName) {
    return asBool(Common("CheckAppInstalled", {jo, pkgName}));
}

int64_t AndroidUtils::GetFreeDiskSpace() { return asLong(Common("GetFreeDiskSpace")); }
