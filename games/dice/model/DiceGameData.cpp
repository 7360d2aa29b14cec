/*
 * Keeps the best score in step with the running score, sets the values of a new game, and converts
 * the persisted ones to and from key and value pairs.
 */
#include "games/dice/model/DiceGameData.h"

namespace Dice {

bool DiceGameData::SetScore(int32_t score) {
    _Score_ = score;
    // Strictly greater: with a best of 10, reaching 10 is no new best but 11 is.
    if (score <= _HigthScore) return false;
    _HigthScore = score;
    return true;
}

void DiceGameData::ResetData() {
    _Score_ = 0;
    _Life = _MaxRev;
    _ShuffleCount = 5;
    _ShuffleBuy = 0;
    _HasStar = _HasChest = _HasLucy = _HasSpRev = 0;
    _PendingTool = 0;
    _CollectScore = 0;
    _FreeRocket = 100;
}

std::vector<DiceGameData::StoredInt> DiceGameData::ToStored() const {
    return {{kDiceScore, _Score_},         {kMaxScore, _HigthScore}, {kFreeRevive, _Life},
            {kDiceShuffleCount, _ShuffleCount}, {kShuffleBuy, _ShuffleBuy}, {kHasStar, _HasStar},
            {kHasChest, _HasChest},        {kHasLucy, _HasLucy},     {kHasSpRev, _HasSpRev},
            {kPendingTool, _PendingTool}};
}

void DiceGameData::FromStored(const std::function<int32_t(const char* key, int32_t def)>& read) {
    // Assigned directly and not through SetScore, so the best comes from its own key alone.
    _Score_ = read(kDiceScore, 0);
    _HigthScore = read(kMaxScore, 0);
    _Life = read(kFreeRevive, _MaxRev);
    _ShuffleCount = read(kDiceShuffleCount, 5);
    _ShuffleBuy = read(kShuffleBuy, 0);
    _HasStar = read(kHasStar, 0);
    _HasChest = read(kHasChest, 0);
    _HasLucy = read(kHasLucy, 0);
    _HasSpRev = read(kHasSpRev, 0);
    _PendingTool = read(kPendingTool, 0);
    // Tools are numbered 1 to 3; a stored 4 or -1 becomes 0, meaning no tool in hand.
    if (_PendingTool < 0 || _PendingTool > 3) _PendingTool = 0;
}

}  // namespace Dice
