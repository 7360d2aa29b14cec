#pragma once
#include <cstdint>
#include <optional>

#include "games/dice/model/BoardSummary.h"
#include "games/dice/model/DiceGameData.h"
#include "games/dice/model/DiceInfo.h"

namespace Dice {

// Makes the next piece from the board summary. Every random number comes from
// engine::Random, drawn in a fixed order so a seed replays a game.
class PieceFactory {
public:
    // Pieces made since the game data was last reset.
    int32_t _Index = 0;
    // Singles still due before a pair may come; keeps falling below 0.
    int32_t _SingleCount = 1;
    // Tutorial 7s still to hand out; -1 when none.
    int32_t _GuideMax7 = -1;

    // The piece made when the current one was cleared. `summary` is fresh
    // from the board; its pair count is used up by one.
    DiceInfo Next(BoardSummary& summary, DiceGameData& data, bool guideAPending);
    DiceInfo SetCurrent(const BoardSummary& summary, DiceGameData& data, bool guideAPending);
    // A tool piece: 1 a single 7, 2 the row bomb, 3 the column bomb; nothing for other numbers.
    std::optional<DiceInfo> SetTool(int32_t tool, const BoardSummary& summary, DiceGameData& data) const;

    // A value from min to max; with max 7 a 7 comes 3 times in 99.
    static int32_t RandomID(int32_t min, int32_t max);
};

}  // namespace Dice
