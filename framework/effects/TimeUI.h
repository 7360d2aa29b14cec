#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace gui { class GObject; }

// Writes a countdown into a text field about once a second: mm:ss, or
// hh:mm:ss once more than an hour was left.
class TimeUI {
public:
    int32_t _PreTime = 0;       // milliseconds last written
    bool _NeedShowHour = false;  // once true, stays true

    // The time left (start - tick, at least 0), written into _UI when it moved
    // by a second or more since the last write.
    int32_t OnUpdate(const std::shared_ptr<gui::GObject>& _UI, int32_t _StartTime, int32_t tick);
    // The text for ms milliseconds left.
    static std::string Format(int32_t ms, bool hourForm);
};
