/*
 * Changes a tile's place and status. _OLD_STATUS reaches back a single step, so the order of
 * status changes decides what a later undo or match sees.
 */
#include "games/mahjong/model/MahjongTile.h"

#include "games/mahjong/model/GameData.h"

namespace Mahjong {

bool MahjongTile::SetValue(int32_t layer, int32_t x, int32_t y, int32_t alignment) {
    // A placed tile keeps its position and key until _Refresh is cleared.
    if (_Refresh) return false;
    _Layer = layer;
    _X = x;
    _Y = y;
    _Key = GameData::Key(layer, x, y);
    _SubID = alignment;
    _Refresh = true;
    return true;
}

void MahjongTile::SelectNull() {
    if (_status != MAHJONG_STATUS::SELECT) return;
    _STATUS(_OLD_STATUS == MAHJONG_STATUS::HINT ? MAHJONG_STATUS::HINT : MAHJONG_STATUS::NONE);
}

void MahjongTile::SetMatch() {
    // The old status also catches a tile deselected just before the match: NONE now, SELECT one
    // step back.
    if (_status == MAHJONG_STATUS::SELECT || _status == MAHJONG_STATUS::HINT ||
        _OLD_STATUS == MAHJONG_STATUS::SELECT)
        Hide();
}

void MahjongTile::SetHint(bool show) {
    if (show) {
        if (_status != MAHJONG_STATUS::GRAY && _status != MAHJONG_STATUS::HIDE) _STATUS(MAHJONG_STATUS::HINT);
    } else if (_status == MAHJONG_STATUS::HINT) {
        _STATUS(MAHJONG_STATUS::NONE);
    }
}

void MahjongTile::SetBoom() {
    // Passing through BOOM leaves it in _OLD_STATUS, which tells this removal from a plain Hide.
    _STATUS(MAHJONG_STATUS::BOOM);
    _STATUS(MAHJONG_STATUS::HIDE);
}

}  // namespace Mahjong
