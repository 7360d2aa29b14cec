#pragma once
#include <cstdint>

namespace Dice {
class DiceGameData;
}

// The piece the player holds: one die, or a pair of two different dice.
struct DiceInfo {
    // Orientation of a pair, 0 to 3; 0 for a single.
    int32_t type = 0;
    bool single = false;
    int32_t a = 0;
    int32_t b = 0;
    // Handed over from the tool window rather than made by the generator.
    bool _IsSuper = false;
    int32_t _SuperID1 = 0;
    int32_t _SuperID2 = 0;

    bool _Single() const { return single; }
    int32_t _ID1() const { return a; }
    int32_t _ID2() const { return b; }
    int32_t _Type() const { return type; }

    // Stores the values and draws the piece's mark; `index` is the count of
    // pieces made in this game, `maxID` the board's highest value. A mark is
    // given at most once per game, so its flag in `data` is raised.
    void SetValue(bool single, int32_t a, int32_t b, int32_t index, int32_t maxID, Dice::DiceGameData& data);
    // A quarter turn of a pair.
    void SetStatus() { type = (type + 1) % 4; }
    // Back to the pool's blank state.
    void Reset();

    // Page of the layout's "type" controller: 0 single, 1 and 2 the two
    // perpendicular layouts of a pair.
    int32_t Page() const;
    // Value and mark shown in the "_DiceA" and "_DiceB" slots; types 2 and 3
    // show the pair the other way round.
    int32_t ValueInA() const;
    int32_t ValueInB() const;
    int32_t MarkInA() const;
    int32_t MarkInB() const;
};
