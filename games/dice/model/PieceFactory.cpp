/*
 * Makes the pieces the player gets: normally by chance, but from fixed values while a tutorial or
 * a run of guaranteed 7s is active. Next checks the 7s first and otherwise hands on to SetCurrent,
 * which numbers the piece; SetTool stands apart and does not advance the count.
 */
#include "games/dice/model/PieceFactory.h"

#include "engine/Log.h"
#include "engine/Random.h"

namespace Dice {

int32_t PieceFactory::RandomID(int32_t min, int32_t max) {
    if (max == 7) {
        // Once the highest value is 7, a 7 comes in only about 3% of draws.
        if (engine::Random::Range(0, 99) < 3) return 7;
        return engine::Random::Range(min, 7);
    }
    return engine::Random::Range(min, max + 1);
}

DiceInfo PieceFactory::Next(BoardSummary& summary, DiceGameData& data, bool guideAPending) {
    if (_GuideMax7 >= 1) {
        // Counts 3, 2, 1 and then -1, and these pieces do not raise _Index.
        _GuideMax7 = _GuideMax7 == 1 ? -1 : _GuideMax7 - 1;
        DiceInfo info;
        info.SetValue(true, 7, 0, _Index, summary._MaxID, data);
        return info;
    }
    // The count drops before the choice: from 1 it reaches 0, and the piece is forced single.
    --summary._DoubleEmptyGrid;
    return SetCurrent(summary, data, guideAPending);
}

DiceInfo PieceFactory::SetCurrent(const BoardSummary& summary, DiceGameData& data, bool guideAPending) {
    ++_Index;
    DiceInfo info;
    if (guideAPending && _Index >= 1 && _Index <= 3) {
        // The first tutorial's fixed pieces.
        if (_Index == 1)
            info.SetValue(true, 1, 0, _Index, summary._MaxID, data);
        else if (_Index == 2)
            info.SetValue(false, 2, 1, _Index, summary._MaxID, data);
        else
            info.SetValue(false, 1, 3, _Index, summary._MaxID, data);
        return info;
    }

    // With a highest die of 1, a 2 is allowed too; a pair could otherwise never find two different
    // values.
    const int32_t top = summary._MaxID == 1 ? 2 : summary._MaxID;
    // After many games below the best, every fifth piece or so is forced single.
    const bool forced = data._FailIndex >= 5 && engine::Random::Range(0, 100) % 5 == 0;
    if (forced || summary._DoubleEmptyGrid <= 0) {
        info.SetValue(true, RandomID(1, top), 0, _Index, summary._MaxID, data);
        return info;
    }
    const int32_t r = engine::Random::Range(0, 100);
    // An odd draw gives a pair only once the owed singles are used up; forced singles above do not
    // count towards them.
    if (r % 2 == 1 && _SingleCount <= 0) {
        // A pair never holds a 7.
        const int32_t m = summary._MaxID == 7 ? 6 : top;
        const int32_t a = RandomID(1, m);
        int32_t b = RandomID(1, m);
        while (b == a) b = RandomID(1, m);
        info.SetValue(false, a, b, _Index, summary._MaxID, data);
        return info;
    }
    --_SingleCount;
    info.SetValue(true, RandomID(1, top), 0, _Index, summary._MaxID, data);
    return info;
}

std::optional<DiceInfo> PieceFactory::SetTool(int32_t tool, const BoardSummary& summary, DiceGameData& data) const {
    int32_t value = 0;
    switch (tool) {
        case 1: value = 7; break;
        case 2: value = 102; break;
        case 3: value = 103; break;
        default:
            engine::Log::Warning("Dice: no tool piece " + std::to_string(tool));
            return std::nullopt;
    }
    DiceInfo info;
    info.SetValue(true, value, 0, _Index, summary._MaxID, data);
    info._IsSuper = true;
    return info;
}

}  // namespace Dice
