/*
 * Turns a start time and a tick into the time left, and rewrites the text only when that has moved
 * by 1000 ms or more since the last write.
 */
#include "framework/effects/TimeUI.h"

#include <cstdlib>

#include "gui/GObject.h"

static std::string TwoDigits(int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

std::string TimeUI::Format(int32_t ms, bool hourForm) {
    if (ms <= 0) return hourForm ? "00:00:00" : "00:00";
    // Part seconds are dropped: 124984 ms gives 124 s, written as "02:04".
    int64_t s = ms / 1000;
    if (hourForm) return TwoDigits(s / 3600) + ":" + TwoDigits(s / 60 % 60) + ":" + TwoDigits(s % 60);
    return TwoDigits(s / 60) + ":" + TwoDigits(s % 60);
}

int32_t TimeUI::OnUpdate(const std::shared_ptr<gui::GObject>& _UI, int32_t _StartTime, int32_t tick) {
    if (!_NeedShowHour) _NeedShowHour = _StartTime > 3600000;
    int32_t a = _StartTime - tick;
    if (std::llabs(static_cast<int64_t>(_PreTime) - a) >= 1000) {
        _PreTime = a;
        if (_UI) _UI->SetText(Format(a, _NeedShowHour));
    }
    return a > 0 ? a : 0;
}
