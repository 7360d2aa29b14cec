#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "games/dice/model/DiceBoard.h"

namespace Dice {

// The saved board: cell key -> value + mark * 10000, written as the stored
// dictionary shape {"keys":[...],"values":[...]}.
class DiceHistory {
public:
    enum class LoadResult : int32_t {
        // The saved board (possibly empty) is on the board; the game goes on.
        Restored = 0,
        // No usable save: the caller clears the stored text and resets the game.
        NewGame = 1,
        // Not read at all: the first tutorial is running.
        Skipped = 2,
    };

    // The last saved or read entries, in order.
    std::vector<std::pair<int32_t, int32_t>> _Datas;

    static int32_t Encode(const BoardDie& die);

    // Fills `_Datas` from the board and returns the text to store.
    std::string Save(const DiceBoard& board);
    // The text that marks "no saved board".
    static std::string Clear() { return {}; }
    // Reads `text` and puts its dice onto free cells. `revivesLeft` decides
    // whether a full board is a game still going on or a lost one.
    LoadResult LoadHistory(const std::string& text, int32_t revivesLeft, DiceBoard& board, float now);

private:
    bool Parse(const std::string& text);
};

}  // namespace Dice
