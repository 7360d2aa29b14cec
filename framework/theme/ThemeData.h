#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

// The chosen background theme and mahjong tile-face set. Only the mahjong theme
// store writes the two keys; everyone else reads them here.
class ThemeData {
public:
    // Kept for the theme store's use; nothing reads or writes it yet.
    static std::unordered_map<int32_t, int32_t> _Data;
    // The background theme: package "UI/YX_ground" + id and its item of that name.
    static int32_t _BackgroudID();
    // The chosen background's picture; a theme whose package or picture is
    // missing shows theme 1 instead (logged), so no window is left blank.
    static std::string BackgroundUrl();
    // The mahjong tile-face set.
    static int32_t _ImageID();
};
