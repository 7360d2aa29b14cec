/*
 * Clears cells in the model and in the view registry together, at the end of a game and when a
 * tool die lands. Land picks the bomb for a tool value; the row and column bombs share Line, which
 * clears in two stages with a delay between, while the cross bomb clears at once. The bombs take
 * dice off through Remove and call `done` last, so the caller can end the turn on the cleared
 * board.
 */
#include "games/dice/play/DiceTools.h"

#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/bus/Msg.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/DiceDataMgr.h"
#include "games/dice/play/DiceStore.h"
#include "games/dice/play/GameCenter.h"
#include "games/dice/play/GlobalData.h"
#include "games/dice/views/RocketEffect.h"
#include "games/dice/views/UIDice.h"

namespace Dice {

std::vector<int32_t> DiceTools::_Rs;

void DiceTools::DeleteGrid() {
    DiceGame* game = GameCenter::_Game;
    if (!game) return;
    _Rs.clear();
    for (int32_t x = 0; x < DiceBoard::kSide; ++x)
        for (int32_t y = 0; y < DiceBoard::kSide; ++y) _Rs.push_back(DiceBoard::Key(x, y));
    // Each drawn key leaves the list, so no cell comes up twice. Empty cells can be drawn too, so
    // fewer than nine dice may fall.
    for (int i = 0; i < 9 && !_Rs.empty(); ++i) {
        const int idx = engine::Random::Range(0, static_cast<int>(_Rs.size()));
        const int32_t key = _Rs[static_cast<size_t>(idx)];
        _Rs.erase(_Rs.begin() + idx);
        game->_Board.RemoveKey(key);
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
    for (size_t i = 0; i < keys.size(); ++i)
        if (UIDice* v = DiceDataMgr::RemoveKey(keys[i])) v->Recycle(0.02f * static_cast<float>(i), i % 3 == 0);
    const int32_t n = static_cast<int32_t>(keys.size());
    // One sound more than a third of the dice: 7 dice give sounds at 0.4, 0.5 and 0.6 s, and an
    // empty board still gives one.
    for (int32_t j = 0; j <= n / 3; ++j)
        GameCenter::Later(0.4f + 0.1f * static_cast<float>(j), [] { Msg::PlaySound("骰子-收集"); });
    game->_Board.Clear();
    DiceStore::SaveBoard("");
    game->_Factory._SingleCount = 1;
    Msg::Send(MsgID::DiceFreeShuffle);
}

void DiceTools::Remove(int32_t key, bool cross) {
    DiceGame* game = GameCenter::_Game;
    if (!game) return;
    const BoardDie* die = game->_Board.TryGetValue(key);
    UIDice* v = DiceDataMgr::RemoveKey(key);
    // The mark is read through `die` before RemoveKey takes the die off the board. An empty cell
    // sends no message.
    if (die) {
        const Vector2 p = v ? v->_Pos() : Vector2{};
        Msg::Send(MsgID::DiceRefreshSuper, static_cast<int32_t>(die->_SUPER_TYPE), key, p);
        game->_Board.RemoveKey(key);
    }
    if (v) {
        if (cross)
            v->BoomXY();
        else
            v->BoomHorizontal();
    }
}

void DiceTools::Line(int32_t key, bool row, const std::function<void()>& done) {
    if (!DiceBoard::IsCell(key)) {
        engine::Log::Warning("DiceTools: bomb on no cell " + std::to_string(key) + "; nothing is cleared");
        if (done) done();
        return;
    }
    UIDice* v = DiceDataMgr::TryGetValue(key);
    // Taken before Remove, which unregisters the view.
    const Vector2 p = v ? v->_Pos() : DiceDataMgr::GetPos(key, -1);
    RocketEffect::Get(p.x, p.y, row);
    Remove(key, false);
    GameCenter::SaveBoard();
    const int32_t x = key / 100, y = key % 100;
    // Key 302 is x 3, y 2: as a row it clears 2, 102, 202, 302 and 402. The bomb's own cell comes
    // round again, but it was emptied above, so Remove finds nothing there.
    GameCenter::Later(1.0f, [x, y, row, done] {
        for (int32_t i = 0; i < DiceBoard::kSide; ++i) Remove(row ? DiceBoard::Key(i, y) : DiceBoard::Key(x, i), false);
        GameCenter::SaveBoard();
        if (done) done();
    });
}

void DiceTools::BoomX(int32_t key, const std::function<void()>& done) { Line(key, true, done); }

void DiceTools::BoomY(int32_t key, const std::function<void()>& done) { Line(key, false, done); }

void DiceTools::BoomXY(int32_t key, const std::function<void()>& done) {
    if (DiceBoard::IsCell(key)) {
        Remove(key, true);
        const int32_t x = key / 100, y = key % 100;
        const int32_t next[4][2] = {{x, y - 1}, {x, y + 1}, {x + 1, y}, {x - 1, y}};
        // The coordinates are checked before a key is made of them. Corner 0 keeps only the
        // neighbours 1 and 100.
        for (const auto& n : next)
            if (n[0] >= 0 && n[0] < DiceBoard::kSide && n[1] >= 0 && n[1] < DiceBoard::kSide)
                Remove(DiceBoard::Key(n[0], n[1]), false);
        GameCenter::SaveBoard();
    } else {
        engine::Log::Warning("DiceTools: bomb on no cell " + std::to_string(key) + "; nothing is cleared");
    }
    if (done) done();
}

// For another value `done` is not called, so the caller must end the turn itself, as
// GameCenter::Insert does.
bool DiceTools::Land(int32_t tool, int32_t key, const std::function<void()>& done) {
    switch (tool) {
        case 101: BoomXY(key, done); return true;
        case 102: BoomX(key, done); return true;
        case 103: BoomY(key, done); return true;
        default: return false;
    }
}

}  // namespace Dice
