#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3 };

// The engine's log. Every message goes to stderr (unless muted) and to every
// registered callback, with its level and a stack-trace text (empty here).
class Log {
public:
    using Callback = std::function<void(const std::string& message, const std::string& stackTrace, LogLevel level)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Returns an id for RemoveCallback.
    static int AddCallback(Callback cb);
    static void RemoveCallback(int id);

    // Tests silence the console; callbacks still run.
    static void SetConsoleEnabled(bool enabled);
    static void SetMinConsoleLevel(LogLevel level);

private:
    struct Entry { int id; Callback cb; };
    static std::vector<Entry>& callbacks();
};

}  // namespace engine
