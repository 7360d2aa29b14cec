/*
 * Sends each message to stderr and then to the registered callbacks, with all state shared by the
 * whole program. The console switch and minimum level affect only stderr; callbacks are also given
 * the messages the console leaves out.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

namespace {
bool gConsole = true;
LogLevel gMinConsole = LogLevel::Info;
int gNextId = 1;
bool gInCallback = false;

const char* levelName(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}
}  // namespace

std::vector<Log::Entry>& Log::callbacks() {
    // Created on first use, so code that logs during static initialisation finds a ready list.
    static std::vector<Entry> list;
    return list;
}

void Log::Info(std::string_view m) { Write(LogLevel::Info, m); }
void Log::Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Log::Error(std::string_view m) { Write(LogLevel::Error, m); }
void Log::Exception(std::string_view m) { Write(LogLevel::Exception, m); }

void Log::Write(LogLevel level, std::string_view message) {
    if (gConsole && level >= gMinConsole) {
        // A string_view need not end in a zero byte, so the length is passed explicitly.
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
    }
    // A callback that logs must not recurse into the callbacks again.
    if (gInCallback) return;
    gInCallback = true;
    std::string text(message);
    auto& list = callbacks();
    for (size_t i = 0; i < list.size(); ++i) {
        // The copy stays valid if the callback adds or removes entries, which may move or destroy
        // the stored one.
        auto cb = list[i].cb;
        if (cb) cb(text, std::string(), level);
    }
    gInCallback = false;
}

int Log::AddCallback(Callback cb) {
    // Numbers count up from 1 and are not reused after a removal, so an old id cannot hit a newer
    // callback.
    int id = gNextId++;
    callbacks().push_back({id, std::move(cb)});
    return id;
}

void Log::RemoveCallback(int id) {
    auto& list = callbacks();
    // An unknown id changes nothing.
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].id == id) { list.erase(list.begin() + static_cast<long>(i)); return; }
    }
}

void Log::SetConsoleEnabled(bool enabled) { gConsole = enabled; }
void Log::SetMinConsoleLevel(LogLevel level) { gMinConsole = level; }

}  // namespace engine
