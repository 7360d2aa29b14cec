#include "shell/online/SignWnd.h"

#include "engine/Log.h"
#include "framework/save/PlayerPrefsMgr.h"

namespace {
bool IsLeap(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
}  // namespace

int32_t SignWnd::_SignDay = 0;

std::function<void(int32_t)>& SignWnd::AddDefineNum() {
    static std::function<void(int32_t)> hook;
    return hook;
}

void SignWnd::InitSign() { _SignDay = PlayerPrefsMgr::GetInt("_SignDay", 0); }

int32_t SignWnd::OfferedIndex(int32_t signDay, int32_t dayIndex, int32_t today, int32_t year) {
    if (dayIndex < 0 || dayIndex > 6) {
        engine::Log::Warning("SignWnd: stored day index " + std::to_string(dayIndex) + " out of range, using 0");
        dayIndex = 0;
    }
    // 1 January follows 31 December of the year before.
    int32_t yesterday = today > 1 ? today - 1 : (IsLeap(year - 1) ? 366 : 365);
    if (signDay == yesterday) return (dayIndex + 1) % 7;
    if (signDay == today) return dayIndex;
    return 0;
}
