#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine { class Engine; }

namespace phone {

// A handle to an object on the Java side; id 0 is null.
struct JavaObject {
    std::string className;
    int32_t id = 0;
    explicit operator bool() const { return id != 0; }
};

using JavaArg = std::variant<JavaObject, bool, int32_t, int64_t, float, std::string>;
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, std::string>;

// Stand-in for the engine's Java bridge and the maker's Java classes behind it.
// Every call is recorded; the desktop puts clipboard text on the SDL clipboard
// (when a video subsystem runs), logs store pages, e-mails, vibration and the
// badge, and shows a low brightness as a dark overlay. Answers that the phone
// gives by method name go to the scene object "main" and so arrive on a later
// frame. Its answers come from settings:
//   "phone.NotchTop" (int, default the engine's Screen::safeAreaTop()),
//   "phone.OsVersion" (string, default "33"), "phone.CountryCode" ("US"),
//   "phone.PackageName", "phone.AnalyticsKey" (""), "phone.InstalledApps"
//   (package names separated by commas), "phone.FreeDiskMB" (the free-disk
//   answer in MiB; default the data folder's disk).
class JavaBridge {
public:
    static constexpr const char* kPlayerClass = "engine.player.GamePlayer";
    static constexpr const char* kCommonUtils = "zq.common.Utils";
    static constexpr const char* kAdsUtils = "ZqUtils.AdsUtils";
    static constexpr const char* kNotchUtils = "zq.common.NotchHeight";

    struct Call {
        std::string className;
        std::string method;
        std::vector<JavaArg> args;
    };
    // A Java method as the stand-in runs it; other stand-ins can add their own.
    using Method = std::function<JavaValue(const std::vector<JavaArg>&)>;

    static JavaBridge& Instance();

    // What a phone would show by itself (a "copied" toast, a mail app) the
    // desktop lacks: the notice hook gets a text key for the game to show, the
    // opener (set on the desktop only) hands an address to the system.
    static std::function<void(const std::string& key)>& Notice();
    static std::function<void(const std::string& url)>& Opener();

    bool HasClass(const std::string& className) const;
    // A static object field; only the player's "currentActivity" exists.
    JavaObject GetStatic(const std::string& className, const std::string& field);
    // A static method call. An unknown class or method is logged and answers nothing.
    JavaValue CallStatic(const std::string& className, const std::string& method, std::vector<JavaArg> args = {});
    // Writes "screenBrightness" into the activity window's layout attributes:
    // 0..1, or -1 for the system's brightness.
    void SetScreenBrightness(const JavaObject& activity, float value);

    void Define(const std::string& className, const std::string& method, Method m);

    // Recorded state, for tests and the overlay.
    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> CallsTo(const std::string& method) const;
    void ClearCalls() { calls_.clear(); }
    float screenBrightness() const { return brightness_; }
    const std::string& clipboardText() const { return clipboard_; }

    // Back to a fresh phone: no calls, system brightness, the built-in methods.
    void Reset();

    // Text of an argument for the log.
    static std::string ToText(const JavaArg& a);

private:
    JavaBridge();
    void DefineBuiltIns();
    // Queues a call by name on "main", delivered on the next frame.
    static void Answer(const std::string& method, const std::string& text);
    void EnsureOverlay();

    std::map<std::pair<std::string, std::string>, Method> methods_;
    std::vector<Call> calls_;
    float brightness_ = -1.0f;
    std::string clipboard_;
    engine::Engine* overlayOn_ = nullptr;
};

}  // namespace phone
