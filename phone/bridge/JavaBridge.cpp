/*
 * Replaces the game's calls into Java with local functions held in a table keyed by class and
 * method name. CallStatic records a call, looks it up and runs it; results come back either as the
 * return value or as a message that Answer sends to the scene object "main". Built-in methods take
 * their values mostly from settings, with defaults, and other code can add or replace entries
 * through Define. Screen brightness is imitated by a dark layer drawn over the engine's picture.
 */
#include "phone/bridge/JavaBridge.h"

#include <cctype>
#include <memory>

#include <SDL.h>

#include <charconv>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"

namespace phone {

namespace {
// A missing argument and one of another type both read as empty text, so the built-in methods need
// no checks of their own.
std::string str(const std::vector<JavaArg>& a, size_t i) {
    if (i < a.size())
        if (auto* s = std::get_if<std::string>(&a[i])) return *s;
    return {};
}

std::string joined(const std::vector<JavaArg>& args) {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += JavaBridge::ToText(args[i]);
    }
    return out;
}

// Percent-encodes everything but unreserved characters, for a mailto subject.
std::string urlEncoded(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: bytes above 127 would otherwise be negative and unfit for isalnum
    // and the table index. A space becomes %20, and the two bytes of é become %C3%A9.
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Compares whole entries between commas, so "com.a" does not match "com.ab". For "com.a,com.b" and
// "com.b" it tries positions 0..5, then 6..11, and matches. Spaces count as part of an entry, and
// an empty item never matches.
bool listed(const std::string& list, const std::string& item) {
    size_t pos = 0;
    while (pos <= list.size()) {
        size_t end = list.find(',', pos);
        if (end == std::string::npos) end = list.size();
        if (!item.empty() && list.compare(pos, end - pos, item) == 0) return true;
        pos = end + 1;
    }
    return false;
}
}  // namespace

// Returns the hook itself by reference, so assigning to the result installs it. It starts empty,
// and callers test it before use.
std::function<void(const std::string&)>& JavaBridge::Notice() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

std::function<void(const std::string&)>& JavaBridge::Opener() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

JavaBridge& JavaBridge::Instance() {
    static JavaBridge bridge;
    return bridge;
}

JavaBridge::JavaBridge() { DefineBuiltIns(); }

// Text is put in quotes, so the string "1" and the number 1 look different in the log.
std::string JavaBridge::ToText(const JavaArg& a) {
    struct V {
        std::string operator()(const JavaObject& o) const { return o ? o.className : std::string("null"); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const {
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, v);
            return std::string(buf, r.ptr);
        }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    };
    return std::visit(V{}, a);
}

bool JavaBridge::HasClass(const std::string& className) const {
    // The player class offers only a field and need not have an entry in the method table, so it
    // is checked by name.
    if (className == kPlayerClass) return true;
    for (const auto& [key, m] : methods_)
        if (key.first == className) return true;
    return false;
}

JavaObject JavaBridge::GetStatic(const std::string& className, const std::string& field) {
    // Recorded before the check, so a read of an unknown field also shows up in the calls.
    calls_.push_back({className, field, {}});
    if (className == kPlayerClass && field == "currentActivity") return {"android.app.Activity", 1};
    engine::Log::Error("JavaBridge: no static field " + className + "." + field);
    return {};
}

JavaValue JavaBridge::CallStatic(const std::string& className, const std::string& method, std::vector<JavaArg> args) {
    // Recorded before the lookup, so tests can also see calls to methods that nobody defined.
    // Those log an error and return an empty value.
    calls_.push_back({className, method, args});
    auto it = methods_.find({className, method});
    if (it == methods_.end()) {
        engine::Log::Error("JavaBridge: no static method " + className + "." + method);
        return {};
    }
    return it->second(calls_.back().args);
}

// The call is recorded even without an activity, but the brightness then stays as it was. A
// negative value removes the shade.
void JavaBridge::SetScreenBrightness(const JavaObject& activity, float value) {
    calls_.push_back({"android.view.WindowManager$LayoutParams", "screenBrightness", {value}});
    if (!activity) {
        engine::Log::Error("JavaBridge: no activity for the screen brightness");
        return;
    }
    brightness_ = value;
    engine::Log::Info("JavaBridge: screen brightness " + ToText(value));
    EnsureOverlay();
}

void JavaBridge::EnsureOverlay() {
    // Registered on first use, so the overlay draws after (above) the UI that
    // registered its drawing at start-up.
    engine::Engine* e = engine::Engine::Instance();
    // Does nothing while the overlay is already on this engine; a different engine gets its own
    // pair of hooks.
    if (!e || e == overlayOn_) return;
    overlayOn_ = e;
    // The shade is drawn again only when the brightness changes.
    auto last = std::make_shared<float>(-2.0f);
    e->AddDrawHook(
        [this, e](SDL_Renderer* r) {
            // The hook outlives the overlay's stay on its engine, so it has to check that this
            // engine is still the current one.
            if (overlayOn_ != e || brightness_ < 0 || !r) return;
            float b = brightness_ > 1 ? 1.0f : brightness_;
            // The shade reaches at most 80 percent black, so the picture stays visible: brightness
            // 0 gives alpha 204, 0.5 gives 102 and 1 gives 0.
            auto alpha = static_cast<Uint8>((1.0f - b) * 0.8f * 255.0f);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r, 0, 0, 0, alpha);
            SDL_RenderFillRect(r, nullptr);
        },
        [this, e, last](SDL_Renderer*) {
            // Once the overlay has left this engine the value counts as -1, so the shade's
            // disappearance is reported as a change too. The starting -2 differs from the resting
            // -1, which makes the first check report one.
            float now = overlayOn_ == e ? brightness_ : -1.0f;
            bool changed = now != *last;
            *last = now;
            return changed;
        });
}

// A second definition of the same class and method replaces the first, built-ins included, until
// Reset.
void JavaBridge::Define(const std::string& className, const std::string& method, Method m) {
    methods_[{className, method}] = std::move(m);
}

// Matches the name in any class and keeps call order. Field reads and brightness changes are found
// as well, under "currentActivity" or "screenBrightness" for instance.
std::vector<JavaBridge::Call> JavaBridge::CallsTo(const std::string& method) const {
    std::vector<Call> out;
    for (const auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

// Methods added through Define are lost and must be defined again; only the built-ins are put
// back. The Notice and Opener hooks stay installed.
void JavaBridge::Reset() {
    calls_.clear();
    methods_.clear();
    brightness_ = -1.0f;
    clipboard_.clear();
    overlayOn_ = nullptr;
    DefineBuiltIns();
}

// Without a running engine the answer is dropped with a warning and is not kept for later.
void JavaBridge::Answer(const std::string& method, const std::string& text) {
    engine::Engine* e = engine::Engine::Instance();
    if (!e) {
        engine::Log::Warning("JavaBridge: no engine to deliver " + method);
        return;
    }
    e->scene().SendMessage("main", method, text);
}

void JavaBridge::DefineBuiltIns() {
    using engine::PlayerPrefs;
    // Builds a method that only logs its arguments and returns an empty value. The name is
    // captured by value because the method outlives this function.
    auto logged = [](std::string what) {
        return [what](const std::vector<JavaArg>& a) -> JavaValue {
            engine::Log::Info("JavaBridge: " + what + "(" + joined(a) + ")");
            return {};
        };
    };

    // zq.common.Utils
    Define(kCommonUtils, "GetCountryCode",
           [](const std::vector<JavaArg>&) -> JavaValue { return PlayerPrefs::GetString("phone.CountryCode", "US"); });
    Define(kCommonUtils, "GetAndroidVersion", [](const std::vector<JavaArg>&) -> JavaValue {
        // The version goes out as a message; the call's own return value is empty.
        Answer("ResultOsVersion", PlayerPrefs::GetString("phone.OsVersion", "33"));
        return {};
    });
    Define(kCommonUtils, "SetVibrator", logged("vibrate"));
    Define(kCommonUtils, "SetBadger", logged("badge"));
    Define(kCommonUtils, "CheckAppInstalled", [](const std::vector<JavaArg>& a) -> JavaValue {
        // Argument 1 is the one looked up; without it the text is empty and the answer is false.
        return listed(PlayerPrefs::GetString("phone.InstalledApps"), str(a, 1));
    });
    // Answers whole megabytes (MiB) of the data folder's disk.
    Define(kCommonUtils, "GetFreeDiskSpace", [](const std::vector<JavaArg>&) -> JavaValue {
        if (PlayerPrefs::HasKey("phone.FreeDiskMB")) return static_cast<int64_t>(PlayerPrefs::GetInt("phone.FreeDiskMB"));
        std::error_code ec;
        // The error_code form reports a failure instead of throwing, and the method then answers
        // 0. An empty data folder path means the current directory.
        auto info = std::filesystem::space(engine::DataFolder::Path().empty() ? "." : engine::DataFolder::Path(), ec);
        return ec ? int64_t{0} : static_cast<int64_t>(info.available / (1024 * 1024));
    });

    // ZqUtils.AdsUtils
    Define(kAdsUtils, "copyTextToClipboard", [this](const std::vector<JavaArg>& a) -> JavaValue {
        // A copy is kept in the bridge, so the text is available even when SDL video is not
        // running and the system clipboard is skipped.
        clipboard_ = str(a, 2);
        if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(clipboard_.c_str()) != 0)
            engine::Log::Warning(std::string("JavaBridge: clipboard: ") + SDL_GetError());
        engine::Log::Info("JavaBridge: copied to the clipboard (" + str(a, 1) + ")");
        if (Notice()) Notice()("已复制");
        return {};
    });
    Define(kAdsUtils, "JumpAppStore", logged("store page"));
    Define(kAdsUtils, "JumpAppStoreURL", logged("store page"));
    Define(kAdsUtils, "JumpYoutubeURL", logged("video page"));
    Define(kAdsUtils, "SendEmail", [](const std::vector<JavaArg>& a) -> JavaValue {
        // activity, address, subject, body, text for a phone without mail
        std::string to = str(a, 1);
        engine::Log::Info("JavaBridge: e-mail(" + joined(a) + ")");
        bool plain = !to.empty() && to.find_first_of("?&/:\r\n ") == std::string::npos && to.find('@') != std::string::npos;
        if (!plain) {
            // An empty address only brings up the notice; a malformed one is logged as well.
            if (!to.empty()) engine::Log::Warning("JavaBridge: \"" + to + "\" is not a mail address; nothing is opened");
            if (Notice()) Notice()("此版本未设置反馈邮箱");
        } else if (Opener()) {
            // Only the subject travels in the link; the body in argument 3 is not passed on.
            // Without an opener, argument 4 is shown as a notice instead.
            Opener()("mailto:" + to + "?subject=" + urlEncoded(str(a, 2)));
        } else if (Notice()) {
            Notice()(str(a, 4));
        }
        return {};
    });
    Define(kAdsUtils, "GetUmengInfo", [](const std::vector<JavaArg>&) -> JavaValue {
        return "1|" + PlayerPrefs::GetString("phone.AnalyticsKey") + "|desktop";
    });
    Define(kAdsUtils, "SetAdOpen", logged("app-open ads enabled"));
    Define(kAdsUtils, "ShowOpenAd", logged("show app-open ad"));
    Define(kAdsUtils, "ReLoadOpenAds", logged("reload app-open ads"));
    Define(kAdsUtils, "IsOpenAdAvailable", [](const std::vector<JavaArg>&) -> JavaValue { return false; });
    Define(kAdsUtils, "GetDeviceID", [](const std::vector<JavaArg>&) -> JavaValue { return std::string("desktop"); });
    Define(kAdsUtils, "GetPkgName", [](const std::vector<JavaArg>&) -> JavaValue {
        return PlayerPrefs::GetString("phone.PackageName", "com.puzzleparlour.game");
    });

    // The notch utility answers by name with "<has notch>|<screen width>|<top inset>".
    Define(kNotchUtils, "GetHeight", [](const std::vector<JavaArg>&) -> JavaValue {
        // The setting takes priority over the engine's safe area. A top of 80 on a 720 wide screen
        // answers "1|720|80", and a top of 0 answers "0|720|0".
        int32_t top = PlayerPrefs::GetInt("phone.NotchTop", engine::Screen::safeAreaTop());
        Answer("GetFitHeight", std::string(top > 0 ? "1" : "0") + "|" + std::to_string(engine::Screen::width()) + "|" +
                                   std::to_string(top));
        return {};
    });
}

}  // namespace phone
