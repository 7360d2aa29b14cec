/*
 * Lets a test assert on what the code under test logged: construction registers a callback that
 * stores error messages, `Has` searches them by substring, and destruction unregisters it and
 * turns the console on.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Log.h"

namespace WaterSort {

// Tests: collects the error lines logged while it lives, console silenced.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetConsoleEnabled(false);
        id_ = engine::Log::AddCallback([this](const std::string& m, const std::string&, engine::LogLevel level) {
            if (level >= engine::LogLevel::Error) errors.push_back(m);
        });
    }
    ~LogCapture() {
        engine::Log::RemoveCallback(id_);
        engine::Log::SetConsoleEnabled(true);
    }
    // The callback holds `this`, and a copy would remove the same id a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Has(const std::string& part) const {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> errors;

private:
    int id_ = 0;
};

}  // namespace WaterSort
