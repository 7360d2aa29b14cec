/*
 * Unwraps marked Base64 texts, stores the guide flag and formats times.
 */
#include "games/mahjong/model/StaticTool.h"

#include <string_view>

#include "engine/Base64.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace Mahjong {

bool StaticTool::UnEncrypt(std::string& text) {
    const std::string_view marker = kMarker;
    // A text without the marker is taken as plain and left unchanged.
    if (text.find(marker) == std::string::npos) return true;
    std::string stripped;
    stripped.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // The marker can occur anywhere and more than once; all of it must go before decoding.
        if (text.compare(i, marker.size(), marker) == 0) {
            i += marker.size();
        } else {
            stripped.push_back(text[i++]);
        }
    }
    auto plain = engine::Base64::Decode(stripped);
    if (!plain) {
        engine::Log::Error("Mahjong: a wrapped text is not valid Base64; read as empty");
        text.clear();
        return false;
    }
    text = std::move(*plain);
    return true;
}

// Read and written on the store itself, not through the cache: the main
// window asks before the cache may hold it.
bool StaticTool::_IsGuide() { return engine::PlayerPrefs::GetInt("_IS_GUIDE", 0) == 0; }
// Stored inverted: a missing entry reads as 0, so the guide is on until it is switched off.
void StaticTool::_IsGuide(bool v) { engine::PlayerPrefs::SetInt("_IS_GUIDE", v ? 0 : 1); }

std::string StaticTool::_STime(int32_t seconds) {
    if (seconds <= 0) return "00:00";
    const int32_t minutes = seconds / 60;
    const int32_t rest = seconds % 60;
    // Below 600 seconds the minutes have one digit and need a leading zero: 75 gives 01:15. There
    // is no hour part, so 3600 gives 60:00.
    std::string s = seconds < 600 ? "0" + std::to_string(minutes) : std::to_string(minutes);
    s += rest < 10 ? ":0" : ":";
    return s + std::to_string(rest);
}

}  // namespace Mahjong
