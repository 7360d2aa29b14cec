#pragma once
#include <string>

namespace Mahjong {

// Checks a shipped level text: the tools and the tests use it.
class LevelCheck {
public:
    // Empty when the text is a sound level, else what is wrong with it.
    static std::string Check(std::string text);
    // Reads, places and deals the level; true when every tile was paired.
    static bool Deals(const std::string& text);
};

}  // namespace Mahjong
