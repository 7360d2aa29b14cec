/*
 * Fills a piece with its values and perhaps one special mark, and works out which value and mark
 * each display slot shows. Turning changes only `type`, so a and b keep their order and the slot
 * getters swap them.
 */
#include "games/dice/model/DiceInfo.h"

#include "engine/Random.h"
#include "games/dice/model/DiceGameData.h"
#include "games/dice/model/SUPER_DICE.h"

using Dice::SUPER_DICE;

void DiceInfo::SetValue(bool single_, int32_t a_, int32_t b_, int32_t index, int32_t maxID,
                        Dice::DiceGameData& data) {
    a = a_;
    b = b_;
    single = single_;
    type = 0;
    _SuperID1 = 0;
    _SuperID2 = 0;

    // One draw decides both whether a mark is given and, by its parity, which die of a pair
    // carries it: 520 is even and marks the first.
    const int32_t r = engine::Random::Range(0, 1000);
    SUPER_DICE mark = SUPER_DICE::NONE;
    if (r >= 500 && r <= 700 && index >= 10 && data._HasStar == 0) {
        data._HasStar = 1;
        mark = SUPER_DICE::STAR;
    }
    if (mark == SUPER_DICE::NONE && maxID >= 6 && index >= 31) {
        if (r >= 100 && r <= 150 && data._HasChest == 0) {
            data._HasChest = 1;
            mark = SUPER_DICE::CHEST;
        } else if (r >= 300 && r <= 350 && data._HasLucy == 0) {
            data._HasLucy = 1;
            mark = SUPER_DICE::LUCKY;
        }
    }
    if (mark == SUPER_DICE::NONE && maxID >= 7 && r >= 400 && r <= 450 && index >= 31 && data._HasSpRev == 0) {
        data._HasSpRev = 1;
        mark = SUPER_DICE::REVIVE;
    }
    if (r % 2 == 0 || single)
        _SuperID1 = static_cast<int32_t>(mark);
    else
        _SuperID2 = static_cast<int32_t>(mark);
}

void DiceInfo::Reset() {
    a = 0;
    b = 0;
    single = false;
    _IsSuper = false;
    type = 0;
}

int32_t DiceInfo::Page() const {
    if (single) return 0;
    return type % 2 == 0 ? 1 : 2;
}

// For the pair 2 and 5, types 0 and 1 show 2 in slot A; types 2 and 3 show 5 there.
int32_t DiceInfo::ValueInA() const { return single || type < 2 ? a : b; }
int32_t DiceInfo::ValueInB() const { return single ? 0 : type < 2 ? b : a; }
int32_t DiceInfo::MarkInA() const { return single || type < 2 ? _SuperID1 : _SuperID2; }
int32_t DiceInfo::MarkInB() const { return single ? 0 : type < 2 ? _SuperID2 : _SuperID1; }
