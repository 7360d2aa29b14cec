#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace WaterSort {

// The backgrounds behind the board: the selected one names the UI package and
// the picture shown ("s_bj_" + index + 1).
class BgThemeData {
public:
    static constexpr const char* _BgStatusKey = "BgStatus.Key";
    // Backgrounds that ship with the game.
    static constexpr int32_t kBackgrounds = 6;

    static inline std::vector<std::pair<int32_t, int32_t>> _BgStatus;
    static inline int32_t _SelectBgType = 0;

    static std::string _BgThemeStr() { return "s_bj_" + std::to_string(_SelectBgType + 1); }
    // As the bottle skins: empty text gives the defaults, malformed text or an
    // unknown background is logged and falls back to background 0.
    static void InitSelectBg(const std::string& stored);
};

}  // namespace WaterSort
