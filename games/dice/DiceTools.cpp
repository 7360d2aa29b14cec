/*
 * Removes dice from the running game, either up to nine random cells or the whole board. Both ways
 * take the keys off the board model and out of DiceDataMgr, whose views then play their own
 * removal. Without a game neither does anything.
 */
#include "games/dice/DiceTools.h"

#include "engine/Random.h"
#include "framework/bus/Msg.h"
#include "games/dice/DiceDataMgr.h"
#include "games/dice/DiceStore.h"
#include "games/dice/GameCenter.h"
#include "games/dice/GlobalData.h"
#include "games/dice/UIDice.h"
#include "games/dice/model/DiceGame.h"

namespace Dice {

std::vector<int32_t> DiceTools::_Rs;

void DiceTools::DeleteGrid() {
    DiceGame* game = GameCenter::_Game;
    if (!game) return;
    _Rs.clear();
    for (int32_t x = 0; x < DiceBoard::kSide; ++x)
        for (int32_t y = 0; y < DiceBoard::kSide; ++y) _Rs.push_back(DiceBoard::Key(x, y));
    for (int i = 0; i < 9 && !_Rs.empty(); ++i) {
        const int idx = engine::Random::Range(0, static_cast<int>(_Rs.size()));
        const int32_t key = _Rs[static_cast<size_t>(idx)];
        // Erasing the drawn key keeps it from being picked twice.
        _Rs.erase(_Rs.begin() + idx);
        game->_Board.RemoveKey(key);
        // A key may have no view, so the result is tested first.
        if (UIDice* v = DiceDataMgr::RemoveKey(key)) v->Delete();
    }
    GameCenter::Later(0.55f, [] { Msg::PlaySound("骰子-结束骰子落下"); });
    GlobalData::HoldOn(2.0f);
    GameCenter::SaveBoard();
}

void DiceTools::DeleteAll() {
    DiceGame* game = GameCenter::_Game;
    if (!game) return;
    const std::vector<int32_t> keys = game->_Board.Keys();
    // Starts are staggered by 0.02 per die, and the flag is true for indexes 0, 3, 6 and so on.
    for (size_t i = 0; i < keys.size(); ++i)
        if (UIDice* v = DiceDataMgr::RemoveKey(keys[i])) v->Recycle(0.02f * static_cast<float>(i), i % 3 == 0);
    const int32_t n = static_cast<int32_t>(keys.size());
    // Seven keys give three sounds, at 0.4, 0.5 and 0.6; an empty board still gives one.
    for (int32_t j = 0; j <= n / 3; ++j)
        GameCenter::Later(0.4f + 0.1f * static_cast<float>(j), [] { Msg::PlaySound("骰子-收集"); });
    game->_Board.Clear();
    DiceStore::SaveBoard("");
    game->_Factory._SingleCount = 1;
    Msg::Send(MsgID::DiceFreeShuffle);
}

}  // namespace Dice
