#pragma once
#include <cstdint>

#include "games/dice/model/GAME_STATUS.h"

namespace Dice {

// The dice game's input locks and mode. The game's values live in the model
// (DiceGameData); these only gate what the player may do right now.
class GlobalData {
public:
    static GAME_STATUS GameStatus;
    // A game is running.
    static bool _Start;
    // Input held for a while (after a turn of the piece, during a drag).
    static bool _IsTween;
    // Input held from an accepted drop until that turn's end-of-turn check.
    static bool _IsMerge;

    static bool _CanTouch() { return !_IsTween && !_IsMerge && _Start; }
    // Holds input for this many engine seconds.
    static void HoldOn(float seconds);
    // Back to the values of a fresh start-up.
    static void ResetLocks();

private:
    static int holdTimer_;
};

}  // namespace Dice
