#pragma once
#include <cstdint>
#include <map>

namespace Mahjong {

// The chosen background and tile-face set and the themes owned.
class ThemeData {
public:
    static int32_t _BackgroudID();
    static void _BackgroudID(int32_t v);
    static int32_t _ImageID();
    static void _ImageID(int32_t v);

    // Kind * 10000 + n for every theme bought or unlocked.
    static std::map<int32_t, int32_t>& _Data();
    // Owned: bought, unlocked, or free in the table. A theme without a row is not.
    static bool IsBuy(int32_t kind, int32_t n);
    static void SetBuy(int32_t kind, int32_t n);
    static void Reload();
};

}  // namespace Mahjong
