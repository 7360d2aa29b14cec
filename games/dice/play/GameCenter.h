#pragma once
#include <cstdint>
#include <functional>

#include "games/dice/model/MergeStep.h"
#include "games/dice/model/SUPER_DICE.h"

namespace Dice {

class DiceGame;

// The turn cycle on screen: places dice, runs the merge chain one step every
// 0.5 s with its effects and sounds, saves the board when the chain is over
// and runs the end-of-turn check 0.5 s later. Input stays held from an
// accepted drop until that check has run.
class GameCenter {
public:
    static DiceGame* _Game;

    static void Insert(int32_t key, int32_t value, SUPER_DICE mark, bool startMerge);
    // Places the current piece; false (nothing changed) when it does not fit.
    static bool Drop(int32_t keyA, int32_t keyB);
    static void Loop(bool continuing);
    static void PlayEffect(const MergeStep& step);
    static void OtCheck();

    // Stores the score (and a new best, with its reports) and refreshes the display.
    static void ScoreChanged(bool newBest);
    // Writes the board to the autosave (nothing during the first tutorial).
    static void SaveBoard();
    // Gives every board die a view and re-stacks them (after a restore).
    static void SyncViews();
    // Forgets pending steps and every view: the board is rebuilt from scratch.
    static void Abort();

    // The no-move notice has closed: a revive offer while revives are left, else the game over.
    static void ReviveOffer();
    // The board is cleared and play stops; 2 s later an interstitial, then the result window.
    static void GameOverWnd();
    // The board is cleared and a new game's data is set.
    static void GameOver();
    // From the replay window: an interstitial 1 s later, the game over, a new game 1 s after that.
    static void Replay();
    // A new game's data, stored, and the score shown.
    static void ResetGame();
    // Requests an interstitial; `then` runs once with its report, at once when
    // nobody answers the request.
    static void Interstitial(const std::function<void()>& then);

    static float Now();
    // Runs f after `seconds` unless Abort came first.
    static void Later(float seconds, std::function<void()> f);

private:
    static uint32_t session_;
};

}  // namespace Dice
