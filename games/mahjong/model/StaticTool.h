#pragma once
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
};

}  // namespace Mahjong
