#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"

// Uploads the errors and exceptions of the engine's log to the maker's log
// server (setting "logs.Host"), with a short description of the device, until
// the store page (setting "store.Host") lists a newer version than this one.
// Each distinct message goes up once per run and a few at most per minute, so
// a burst of errors cannot flood the server.
class LogCollect : public engine::Component {
public:
    using Version = std::vector<int64_t>;

    LogCollect();
    ~LogCollect() override;

    static constexpr const char* _Key = "_LastVersion";
    // The build's own version; the setting "app.Version" overrides it.
    static constexpr const char* kAppVersion = "1.0.0";
    static constexpr int kMaxPerMinute = 5;
    // Longest report sent; the rest is cut.
    static constexpr size_t kMaxReport = 3000;

    static std::optional<Version> _CurrentVersion;
    static std::optional<Version> _LastVersion;
    static bool mIsCollcetLog;
    static bool mIsShowStackTrace;
    static std::string lastLogString;
    static std::string lastLogStackTrace;
    static std::optional<engine::LogLevel> lastLogType;
    static std::string tempLog;

    static void Initialize(bool bIsShowStackTrace);
    static void SetIsOpenCollcetLog(bool bIsCollcetLog);
    static void HandleMessage(const std::string& logString, const std::string& logStackTrace, engine::LogLevel logType);
    void GetLastVersion();

    void Update() override;

    // "1.10" -> {1, 10}; nothing unless every dot-separated part is a number.
    static std::optional<Version> ParseVersion(std::string_view text);
    // Negative, 0 or positive as a is older, equal or newer than b (missing parts count as 0).
    static int CompareVersions(const Version& a, const Version& b);
    // The version text the store page lists, when it lists one.
    static std::optional<std::string> FindStoreVersion(std::string_view page);
    static std::string AppVersion();
    // The store lists a newer version than this one (false while either is unknown).
    static bool StoreIsNewer();
    // Forgets the per-run state (tests).
    static void ResetForTests();

private:
    static std::string DeviceBlock();
    bool started_ = false;
    static std::deque<double> sentTimes_;
    static std::unordered_set<std::string> sentMessages_;
    static LogCollect* live_;
};
