/*
 * Turns a level text into tiles and plays them: taps select, equal faces leave in pairs, and the
 * outcome is reported through the hooks. SetIndex only clears the board and reads the cells; Place
 * has to follow to create the tiles. A removal hides both tiles and recycles their cells, then
 * GameStep recomputes what is blocked and tests for a win or a dead end. Tiles live in a deque, so
 * pointers such as _Select survive later additions but not ResetGame, which drops them.
 */
#include "games/mahjong/model/MahjongData.h"

#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "games/mahjong/model/Hnits.h"

namespace Mahjong {

MahjongData& MahjongData::_Inst() {
    static MahjongData inst;
    return inst;
}

std::string MahjongData::LevelPath(GAME_STATUS mode, int32_t level) {
    switch (mode) {
        case GAME_STATUS::NORMAL: return _NormalPath + std::to_string(level);
        case GAME_STATUS::DAILY: return _DailyPath + std::to_string(level);
        case GAME_STATUS::GUIDE: return _GuidePath + std::to_string(level);
    }
    // For any other mode the empty path makes SetIndex skip loading and take its missing-level
    // branch.
    return {};
}

bool MahjongData::SetIndex(GAME_STATUS mode, int32_t level) {
    ResetGame();
    const std::string path = LevelPath(mode, level);
    std::optional<std::string> text = path.empty() ? std::nullopt : engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("Mahjong: level \"" + path + "\" is missing; the board stays empty");
        // One empty layer, so nothing else gets logged for it.
        _gameData.SetValue(std::string(GameData::kRows - 1, ','));
        return false;
    }
    return _gameData.SetValue(std::move(*text));
}

// _slots and _far hold positions in _Queen, so they must be emptied together with it. The cells in
// _gameData stay until the next SetValue, and the hooks stay set.
void MahjongData::ResetGame() {
    _Queen.clear();
    _slots.fill(0);
    _far.clear();
    for (auto& order : _DrawOrder) order.clear();
    _Select = nullptr;
    _Win = false;
}

MahjongTile* MahjongData::Find(int32_t layer, int32_t x, int32_t y) {
    if (InSlots(layer, x, y)) {
        // _slots stores the position plus one, so a zero-filled array means no tiles; _far stores
        // the plain position.
        const int32_t i = _slots[Slot(layer, x, y)];
        return i == 0 ? nullptr : &_Queen[static_cast<size_t>(i - 1)];
    }
    auto it = _far.find(GameData::Key(layer, x, y));
    return it == _far.end() ? nullptr : &_Queen[static_cast<size_t>(it->second)];
}

MahjongTile* MahjongData::FindKey(int32_t key) {
    if (key < 0) return nullptr;
    // A key is layer * 10000 + x * 100 + y: 10800 is layer 1, x 8, y 0.
    return Find(key / 10000, (key / 100) % 100, key % 100);
}

MahjongTile& MahjongData::Get(int32_t layer, int32_t x, int32_t y) {
    if (MahjongTile* t = Find(layer, x, y)) return *t;
    _Queen.emplace_back();
    const auto index = static_cast<int32_t>(_Queen.size());
    if (InSlots(layer, x, y))
        _slots[Slot(layer, x, y)] = static_cast<int16_t>(index);
    else
        _far[GameData::Key(layer, x, y)] = index - 1;
    return _Queen.back();
}

MahjongTile& MahjongData::GetKey(int32_t key) { return Get(key / 10000, (key / 100) % 100, key % 100); }

void MahjongData::Place() {
    for (int32_t layer = 0; layer < GameData::kLayers; ++layer) Refresh(layer);
}

void MahjongData::Refresh(int32_t layer) {
    // Going column by column, each from row 0 down, largely sets the _Queen order that the pair
    // search follows.
    for (int32_t x = 0; x < GameData::kColumns; ++x)
        for (int32_t y = 0; y < GameData::kRows; ++y) {
            const int32_t v = GetID(layer, x, y);
            if (v != 0) Place(layer, x, y, v);
        }
}

void MahjongData::Place(int32_t layer, int32_t x, int32_t y, int32_t value) {
    // This reference stays valid while RightUp appends more tiles, because a deque does not move
    // its elements when it grows at the end.
    MahjongTile& t = Get(layer, x, y);
    // Refresh also visits cells that RightUp has placed ahead of time. Such a second visit has to
    // end here, or the key would enter _DrawOrder twice.
    if (!t.SetValue(layer, x, y, value)) return;
    if (value != GameData::ALIGNED) RightUp(layer, x, y);
    _DrawOrder[static_cast<size_t>(layer)].push_back(t._Key);
}

// A shifted tile overlaps the tile up and to the right of it, so that column is
// drawn first.
void MahjongData::RightUp(int32_t layer, int32_t x, int32_t y) {
    if (GetID(layer, x + 1, y - 2) == 0) return;
    // For a shifted tile at x 4, y 6 with a tile at x 5, y 4, rows 0 to 3 of column 5 go first,
    // then row 4. Place may recurse into the next column, but always with a smaller y, so it ends.
    for (int32_t r = 0; r <= y - 3; ++r) {
        const int32_t v = GetID(layer, x + 1, r);
        if (v != 0) Place(layer, x + 1, r, v);
    }
    Place(layer, x + 1, y - 2, GetID(layer, x + 1, y - 2));
}

bool MahjongData::_IsOcclude(const MahjongTile& tile) const {
    const int32_t l = tile._Layer, x = tile._X, y = tile._Y, s = tile._SubID;
    // Tiles are two rows high, so one starting a row above or below still covers this one. In the
    // same column either alignment overlaps, hence any value counts.
    if (GetID(l + 1, x, y - 1) > 0 || GetID(l + 1, x, y) > 0 || GetID(l + 1, x, y + 1) > 0) return true;
    if (s == GameData::ALIGNED) {
        if (GetID(l + 1, x - 1, y) == GameData::SHIFTED || GetID(l + 1, x - 1, y - 1) == GameData::SHIFTED ||
            GetID(l + 1, x - 1, y + 1) == GameData::SHIFTED)
            return true;
    } else if (s == GameData::SHIFTED) {
        if (GetID(l + 1, x + 1, y) == GameData::ALIGNED || GetID(l + 1, x + 1, y + 1) == GameData::ALIGNED ||
            GetID(l + 1, x + 1, y - 1) == GameData::ALIGNED)
            return true;
    }
    // Only equal alignment meets edge to edge: an aligned tile at x 4 starts at half column 8,
    // where an aligned one at x 3 ends, while a shifted one at x 2 leaves a gap. One open side is
    // enough to be free.
    if (GetID(l, x - 1, y) != s && GetID(l, x - 1, y - 1) != s && GetID(l, x - 1, y + 1) != s) return false;
    return GetID(l, x + 1, y - 1) == s || GetID(l, x + 1, y) == s || GetID(l, x + 1, y + 1) == s;
}

// Uses the same neighbour tests as _IsOcclude but collects every hit. A tile covered from above
// therefore also lists a neighbour on just one side.
std::vector<int32_t> MahjongData::Relation(const MahjongTile& tile) const {
    const int32_t l = tile._Layer, x = tile._X, y = tile._Y, s = tile._SubID;
    std::vector<int32_t> out;
    auto add = [&](int32_t layer, int32_t cx, int32_t cy, int32_t want) {
        const int32_t v = GetID(layer, cx, cy);
        if (want == 0 ? v > 0 : v == want) out.push_back(GameData::Key(layer, cx, cy));
    };
    add(l + 1, x, y, 0);
    add(l + 1, x, y - 1, 0);
    add(l + 1, x, y + 1, 0);
    if (s == GameData::ALIGNED) {
        add(l + 1, x - 1, y, GameData::SHIFTED);
        add(l + 1, x - 1, y + 1, GameData::SHIFTED);
        add(l + 1, x - 1, y - 1, GameData::SHIFTED);
    } else if (s == GameData::SHIFTED) {
        add(l + 1, x + 1, y, GameData::ALIGNED);
        add(l + 1, x + 1, y + 1, GameData::ALIGNED);
        add(l + 1, x + 1, y - 1, GameData::ALIGNED);
    }
    // With 0 as the wanted value, add would accept any tile, so the sides are skipped.
    if (s != 0) {
        for (int32_t dx : {-1, 1}) {
            add(l, x + dx, y, s);
            add(l, x + dx, y - 1, s);
            add(l, x + dx, y + 1, s);
        }
    }
    return out;
}

void MahjongData::SetStatus(MahjongTile& tile) const {
    if (tile._STATUS() == MAHJONG_STATUS::HIDE) return;
    tile._STATUS(_IsOcclude(tile) ? MAHJONG_STATUS::GRAY : MAHJONG_STATUS::NONE);
}

MahjongTap MahjongData::_ClickMahjong(int32_t key) {
    MahjongTap tap;
    MahjongTile* t = FindKey(key);
    if (t == nullptr) return tap;
    switch (t->_STATUS()) {
        case MAHJONG_STATUS::NONE:
        case MAHJONG_STATUS::HINT:
            // The status is set first because SelectMahjong may complete a pair and hide this
            // tile; setting it afterwards would bring the tile back.
            t->_STATUS(MAHJONG_STATUS::SELECT);
            SelectMahjong(t->_Layer, t->_X, t->_Y);
            tap._Kind = MahjongTap::Kind::SELECT;
            break;
        case MAHJONG_STATUS::GRAY:
            tap._Kind = MahjongTap::Kind::SHAKE;
            tap._Relations = Relation(*t);
            break;
        case MAHJONG_STATUS::SELECT:
            SelectMahjong(-1, -1, -1);
            t->_STATUS(MAHJONG_STATUS::NONE);
            tap._Kind = MahjongTap::Kind::DESELECT;
            break;
        default: break;
    }
    return tap;
}

void MahjongData::SelectMahjong(int32_t layer, int32_t x, int32_t y) {
    if (_Select != nullptr && _Select->_STATUS() == MAHJONG_STATUS::HIDE) _Select = nullptr;
    // A lone tile or a stacked last pair is dealt with inside GameError, so the tap must not go on
    // to select or match.
    if (GameError()) return;
    if (layer == -1) {
        _Select = nullptr;
        return;
    }
    MahjongTile* t = Find(layer, x, y);
    if (t == nullptr) return;
    if (_Select == nullptr) {
        _Select = t;
    } else if (_Select == t) {
        // Reached when the selected tile was hinted meanwhile: it goes back to
        // its hint instead of staying marked with nothing selected.
        t->SelectNull();
        _Select = nullptr;
    } else if (_Select->_UrlID == t->_UrlID) {
        MahjongTile* other = _Select;
        t->SetMatch();
        other->SetMatch();
        Recycle(*t);
        Recycle(*other);
        // The hook runs before GameStep, so the other tiles still carry their statuses from before
        // this removal.
        if (_OnPeng) _OnPeng(t->_Key, other->_Key);
        _Select = nullptr;
        GameStep();
    } else {
        _Select->SelectNull();
        _Select = t;
    }
}

void MahjongData::SetSelectNull() {
    if (_Select != nullptr) _Select->SelectNull();
    _Select = nullptr;
}

void MahjongData::SetHintNull() {
    for (MahjongTile& t : _Queen)
        if (t._STATUS() != MAHJONG_STATUS::HIDE) t.SetHint(false);
}

bool MahjongData::GameError() {
    int32_t live = 0;
    MahjongTile* first = nullptr;
    MahjongTile* last = nullptr;
    for (MahjongTile& t : _Queen) {
        if (t._STATUS() == MAHJONG_STATUS::HIDE) continue;
        ++live;
        if (first == nullptr) first = &t;
        last = &t;
    }
    if (live == 1) {
        engine::Log::Error("GAME_ERROR");
        if (_OnGameError) _OnGameError();
        return true;
    }
    // Being blocked from the side takes a neighbour on both sides, so with two tiles left a gray
    // one can only be covered by the other.
    if (live == 2 && (first->_STATUS() == MAHJONG_STATUS::GRAY || last->_STATUS() == MAHJONG_STATUS::GRAY)) {
        // The last two lie one over the other: they go together, whatever their faces.
        for (MahjongTile* t : {first, last}) {
            t->_STATUS(MAHJONG_STATUS::SELECT);
            t->SetMatch();
        }
        Recycle(*first);
        Recycle(*last);
        if (_OnPeng) _OnPeng(first->_Key, last->_Key);
        GameStep();
        return true;
    }
    return false;
}

void MahjongData::GameStep() {
    bool won = true;
    for (MahjongTile& t : _Queen) {
        // All statuses must be refreshed before CanMatch below, since it picks free tiles by
        // status alone.
        SetStatus(t);
        if (t._STATUS() != MAHJONG_STATUS::HIDE) won = false;
    }
    // A selection that outlives the removal (the bomb took another pair)
    // stays selected in fact, so tapping it or its partner acts as usual.
    if (_Select != nullptr) {
        if (_Select->_STATUS() == MAHJONG_STATUS::HIDE) _Select = nullptr;
        else _Select->_STATUS(MAHJONG_STATUS::SELECT);
    }
    if (!won && !Hnits::CanMatch(*this) && _OnNoMove) _OnNoMove();
    // Stored before the hook runs, so a handler already sees the win.
    _Win = won;
    if (won && _OnWin) _OnWin();
}

}  // namespace Mahjong
