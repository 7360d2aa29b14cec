/*
 * Moves the game's integers between the model and PlayerPrefsMgr, key by key, and keeps the
 * serialized board as a single string under a key of its own.
 */
#include "games/dice/play/DiceStore.h"

#include "framework/save/PlayerPrefsMgr.h"
#include "games/dice/model/DiceGame.h"

namespace Dice {

void DiceStore::LoadInts(DiceGame& game) {
    game._Data.FromStored([](const char* key, int32_t def) { return PlayerPrefsMgr::GetInt(key, def); });
}

void DiceStore::SaveInts(const DiceGame& game) {
    for (const auto& s : game._Data.ToStored()) PlayerPrefsMgr::SetInt(s.key, s.value);
}

std::string DiceStore::LoadBoard() { return PlayerPrefsMgr::GetString(DiceGameData::kDiceHistory); }

void DiceStore::SaveBoard(const std::string& text) { PlayerPrefsMgr::SetString(DiceGameData::kDiceHistory, text); }

}  // namespace Dice
