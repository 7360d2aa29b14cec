#pragma once

// Game settings that the shell shows and a game reads.
class SettingInfo {
public:
    // The mahjong board grows back and re-centres as tiles go (stored "_AOTU_FIT", default on).
    static bool _AutoFit();
    static void _AutoFit(bool on);
};
