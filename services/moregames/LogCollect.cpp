/*
 * Reports errors and exceptions from the engine's log to a configured log server, unless the store
 * is known to offer a newer version. The first Update reads this build's version and the saved
 * store version, asks the store page for the current one, then hooks the log. From then on
 * HandleMessage filters messages, builds a report and sends it through DownloadJson. The state is
 * static and shared by all instances; live_ marks the one whose destruction removes the hook.
 */
#include "services/moregames/LogCollect.h"

#include <SDL.h>

#include <charconv>

#include "engine/Engine.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "framework/util/StringFormat.h"
#include "services/moregames/DownloadJson.h"
#include "services/platform/ISDKUtils.h"
#include "services/platform/SDKUtils.h"

std::optional<LogCollect::Version> LogCollect::_CurrentVersion;
std::optional<LogCollect::Version> LogCollect::_LastVersion;
bool LogCollect::mIsCollcetLog = false;
bool LogCollect::mIsShowStackTrace = false;
std::string LogCollect::lastLogString;
std::string LogCollect::lastLogStackTrace;
std::optional<engine::LogLevel> LogCollect::lastLogType;
std::string LogCollect::tempLog;
std::deque<double> LogCollect::sentTimes_;
std::unordered_set<std::string> LogCollect::sentMessages_;
LogCollect* LogCollect::live_ = nullptr;

namespace {
// Id of the log callback, with 0 for none, so that it is added once and removed once.
int gHook = 0;
std::string trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(a, b - a + 1));
}
}  // namespace

LogCollect::LogCollect() { live_ = this; }

LogCollect::~LogCollect() {
    // An older instance destroyed after a newer one was created must not unhook the log under it.
    if (live_ == this) {
        live_ = nullptr;
        if (gHook) engine::Log::RemoveCallback(gHook);
        gHook = 0;
        mIsCollcetLog = false;
    }
}

// Splits "1.12.3" into {1, 12, 3}. Any empty, signed or non-numeric part makes the whole text
// invalid rather than giving a partial version.
std::optional<LogCollect::Version> LogCollect::ParseVersion(std::string_view text) {
    std::string t = trim(text);
    if (t.empty()) return std::nullopt;
    Version v;
    size_t pos = 0;
    // The "<=" gives a trailing dot one more round: in "1." the last part starts at the end, is
    // empty and is refused.
    while (pos <= t.size()) {
        size_t end = t.find('.', pos);
        if (end == std::string::npos) end = t.size();
        // At most nine digits a part, far inside the range of int64_t.
        if (end == pos || end - pos > 9) return std::nullopt;
        int64_t part = 0;
        auto [ptr, ec] = std::from_chars(t.data() + pos, t.data() + end, part);
        if (ec != std::errc() || ptr != t.data() + end || t[pos] == '-' || t[pos] == '+') return std::nullopt;
        v.push_back(part);
        pos = end + 1;
    }
    return v;
}

int LogCollect::CompareVersions(const Version& a, const Version& b) {
    size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Missing parts count as 0, so "1.2" equals "1.2.0". Parts compare as numbers, which puts
        // "1.10" above "1.9".
        int64_t x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

std::optional<std::string> LogCollect::FindStoreVersion(std::string_view page) {
    static constexpr std::string_view kCall = "AF_initDataCallback(";
    // The page is requested with hl=zh_HK, so this phrase and that language must change together.
    static constexpr std::string_view kAds = "包含廣告";
    size_t pos = 0;
    while ((pos = page.find(kCall, pos)) != std::string_view::npos) {
        size_t start = pos + kCall.size();
        // The call's text runs to the first ")" on the same line.
        size_t end = page.find_first_of(")\n", start);
        if (end == std::string_view::npos) break;
        if (page[end] == '\n') {
            // The call is not closed on its line; the search goes on right after its opening
            // bracket, so a later call is still found.
            pos = start;
            continue;
        }
        std::string_view group = page.substr(start, end - start);
        pos = end + 1;
        // Only a call whose text contains the ads phrase is searched for a version.
        if (page.substr(start - kCall.size(), end + 1 - (start - kCall.size())).find(kAds) == std::string_view::npos)
            continue;
        // [[["<digits>.<digits>"]],
        for (size_t at = group.find("[[[\""); at != std::string_view::npos; at = group.find("[[[\"", at + 1)) {
            size_t i = at + 4, d1 = i;
            while (i < group.size() && group[i] >= '0' && group[i] <= '9') ++i;
            // Needs digits, a dot, digits and then the closing quote and brackets: [[["3.14"]],
            // gives "3.14", while "3" and "3.1.4" do not match and the next "[[[" is tried.
            if (i == d1 || i >= group.size() || group[i] != '.') continue;
            size_t d2 = ++i;
            while (i < group.size() && group[i] >= '0' && group[i] <= '9') ++i;
            if (i == d2 || group.substr(i, 4) != "\"]],") continue;
            return std::string(group.substr(d1, i - d1));
        }
    }
    return std::nullopt;
}

std::string LogCollect::AppVersion() {
    std::string v = engine::PlayerPrefs::GetString("app.Version");
    return v.empty() ? std::string(kAppVersion) : v;
}

bool LogCollect::StoreIsNewer() {
    // False while either version is unknown, so reporting stays on until a newer store version is
    // actually known.
    return _LastVersion && _CurrentVersion && CompareVersions(*_LastVersion, *_CurrentVersion) > 0;
}

// Clears only the message and rate state; the versions, the collecting switch and the hook stay.
void LogCollect::ResetForTests() {
    lastLogString.clear();
    lastLogStackTrace.clear();
    lastLogType.reset();
    tempLog.clear();
    sentTimes_.clear();
    sentMessages_.clear();
}

void LogCollect::Update() {
    if (started_) return;
    started_ = true;
    _CurrentVersion = ParseVersion(AppVersion());
    // The version saved by an earlier run applies until the store page answers.
    _LastVersion = ParseVersion(engine::PlayerPrefs::GetString(_Key));
    GetLastVersion();
    Initialize(true);
}

void LogCollect::Initialize(bool bIsShowStackTrace) {
    mIsShowStackTrace = bIsShowStackTrace;
    mIsCollcetLog = true;
    if (!gHook) gHook = engine::Log::AddCallback(&LogCollect::HandleMessage);
}

void LogCollect::SetIsOpenCollcetLog(bool bIsCollcetLog) { mIsCollcetLog = bIsCollcetLog; }

void LogCollect::GetLastVersion() {
    std::string base = DownloadJson::RemoteBase("store.Host");
    // Without a store address or a package name nothing is requested, and the saved version
    // stands.
    if (base.empty()) return;
    ISDKUtils* sdk = SDKUtils::inst();
    std::string pkg = sdk ? sdk->GetPkgName() : std::string();
    if (pkg.empty()) return;
    DownloadJson::DownJson(base + "/store/apps/details?id=" + DownloadJson::EscapeQueryValue(pkg) + "&hl=zh_HK",
                           [](const std::string& page) {
                               if (page.empty()) return;
                               auto text = FindStoreVersion(page);
                               if (!text) return;
                               auto v = ParseVersion(*text);
                               if (!v) return;
                               // Replaced and saved only after the page was found and parsed, so a
                               // failed or changed page leaves the old version in place. The text
                               // is saved as found and parsed again on the next start.
                               _LastVersion = v;
                               engine::PlayerPrefs::SetString(_Key, *text);
                           });
}

std::string LogCollect::DeviceBlock() {
    // Stays "none" when there is no renderer, as in a headless run.
    std::string graphics = "none";
    if (engine::Engine* e = engine::Engine::Instance(); e && e->renderer()) {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(e->renderer(), &info) == 0 && info.name) graphics = info.name;
    }
    // The device's own name is the player's and stays on the phone.
    return StringFormat::Format("deviceModel: {0}\noperatingSystem:{1}\ngraphicsDeviceName: {2}\n",
                                {engine::PlayerPrefs::GetString("phone.DeviceModel", "desktop"),
                                 std::string(SDL_GetPlatform()), graphics});
}

void LogCollect::HandleMessage(const std::string& logString, const std::string& logStackTrace,
                               engine::LogLevel logType) {
    // With a newer version in the store this build reports nothing at all.
    if (StoreIsNewer() || !mIsCollcetLog) return;
    if (logString.empty() && logStackTrace.empty()) return;
    // Drops only an immediate repeat of the same level, text and trace. The same message after
    // another one passes here and is stopped by sentMessages_ below.
    if (lastLogType && *lastLogType == logType && logString == lastLogString && logStackTrace == lastLogStackTrace)
        return;
    lastLogString = logString;
    lastLogStackTrace = logStackTrace;
    lastLogType = logType;

    // Lower levels have been remembered above but go no further, so the warnings DownloadJson logs
    // about its own requests are not uploaded.
    if (logType != engine::LogLevel::Exception && logType != engine::LogLevel::Error) return;
    std::string base = DownloadJson::RemoteBase("logs.Host");
    if (base.empty()) return;  // no log server: nothing is built or sent

    std::string stack = mIsShowStackTrace ? logStackTrace : std::string();
    if (logType == engine::LogLevel::Exception) {
        tempLog = StringFormat::Format("device: {0}\nException: {1}\nstack trace: {2}", {DeviceBlock(), logString, stack});
    } else {
        // Applies to errors only; an exception with the same text is still reported. Leaving here
        // uses up none of the minute's allowance.
        if (logString.find("EGL_BAD_ALLOC") != std::string::npos ||
            logString.find("EGL_BAD_NATIVE_WINDOW") != std::string::npos)
            return;
        tempLog = StringFormat::Format("{0}\n Error:{1}\nstack trace: {2}", {DeviceBlock(), logString, stack});
    }

    // Once per distinct message a run, and a few a minute at most.
    std::string key = std::to_string(static_cast<int>(logType)) + "|" + logString;
    // The key leaves out the stack trace, so one message from two places is sent once.
    if (sentMessages_.count(key)) return;
    // The window slides: with sends at 0 and 10 seconds, a message at 60 drops the first time and
    // still counts the second.
    double now = engine::Time::realtimeSinceStartup();
    while (!sentTimes_.empty() && now - sentTimes_.front() >= 60.0) sentTimes_.pop_front();
    // A message refused here is not yet in sentMessages_, so it can be sent if it comes up again
    // later.
    if (static_cast<int>(sentTimes_.size()) >= kMaxPerMinute) return;
    sentTimes_.push_back(now);
    // The set stops growing at 1000 entries. Later messages are still sent but not remembered, so
    // only the limit per minute holds them back.
    if (sentMessages_.size() < 1000) sentMessages_.insert(key);

    // Cut before escaping, so the address can be up to three times longer than kMaxReport, and no
    // escape is split in half.
    std::string report = tempLog.size() > kMaxReport ? tempLog.substr(0, kMaxReport) : tempLog;
    // Without a callback the server's answer is ignored, and a failed upload is not repeated.
    DownloadJson::DownJson(base + "/index.php/index/Logs?log=" + DownloadJson::EscapeQueryValue(report) +
                               "&apkName=Quillamo02/" + DownloadJson::EscapeQueryValue(AppVersion()),
                           nullptr);
}
