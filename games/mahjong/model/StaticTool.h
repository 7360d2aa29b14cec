#pragma once
#include <cstdint>
#include <cstdint>
#include <string>

namespace Mahjong {

// Static helpers of the mahjong game.
class StaticTool {
public:
    // Number of guide levels.
    static constexpr int32_t _GuideCount = 2;
    // The word that marks a wrapped text.
    static constexpr const char* kMarker = "tarnwell";

    // Replaces a wrapped text by its plain form; any other text stays as it is.
    // A wrapped text that is not valid Base64 becomes empty and answers false.
    static bool UnEncrypt(std::string& text);

    // The tutorial is due: the store's "_IS_GUIDE" is still 0. Setting it to
    // v stores 1 - v, so false marks the tutorial done for good.
    static bool _IsGuide();
    static void _IsGuide(bool v);

    // Seconds as "mm:ss" ("00:00" for 0 or less; minutes may pass 99).
    static std::string _STime(int32_t seconds);
};

}  // namespace Mahjong
