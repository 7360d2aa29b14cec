#pragma once
#include <string>

namespace Dice {

class DiceGame;

// The dice game's stored values through the persistence cache.
class DiceStore {
public:
    static void LoadInts(DiceGame& game);
    static void SaveInts(const DiceGame& game);
    static std::string LoadBoard();
    static void SaveBoard(const std::string& text);
};

}  // namespace Dice
