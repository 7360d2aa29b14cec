#pragma once
#include <cstdint>
#include <unordered_map>

// The chosen background theme and mahjong tile-face set. Only the mahjong theme
// store writes the two keys; everyone else reads them here.
class ThemeData {
public:
    // Kept for the theme store's use; nothing reads or writes it yet.
    static std::unordered_map<int32_t, int32_t> _Data;
    // The background theme: package "UI/YX_ground" + id and its item of that name.
    static int32_t _BackgroudID();
    // The mahjong tile-face set.
    static int32_t _ImageID();
};
