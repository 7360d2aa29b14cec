#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/bus/Vector2.h"

namespace WaterSort {

// The six bottle skins: which one is selected, its drawn size and the gap that
// makes a layout cell. The selection is read from a stored dictionary
// (skin index -> status, 1 = selected).
class BottleThemeData {
public:
    static constexpr const char* _BottleStatusKey = "BottleStatus.Key";
    static constexpr int32_t kSkins = 6;
    static inline const std::array<Vector2, kSkins> _Size{
        Vector2{108, 354}, Vector2{98, 316}, Vector2{108, 321}, Vector2{96, 328}, Vector2{98, 328}, Vector2{100, 299}};

    static inline std::vector<std::pair<int32_t, int32_t>> _BottleStatus;
    static inline int32_t _SelectBottleType = 0;
    static inline Vector2 _RealSize{108, 354};
    static inline Vector2 _OffSet{25, 70.8f};

    static Vector2 _BottleSize() { return {_RealSize.x + _OffSet.x, _RealSize.y + _OffSet.y}; }

    // Reads the stored dictionary text (empty: the defaults). Malformed text or
    // a selected index outside the six skins is logged and falls back to the
    // defaults; the last entry of value 1 wins.
    static void InitSelectBottle(const std::string& stored);
    // The selected skin's sizes for level `curLv` (level 1 spaces its bottles widely).
    static void Reset(int32_t curLv);
};

// The dictionary shape the store keeps: {"keys": [...], "values": [...]}, in order.
// False (out untouched) when the text is not that shape.
bool ReadIntDictionary(const std::string& text, std::vector<std::pair<int32_t, int32_t>>& out);

}  // namespace WaterSort
