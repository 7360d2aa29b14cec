#pragma once
#include <cstdint>

#include "games/mahjong/model/MAHJONG_STATUS.h"

namespace Mahjong {

// One tile of the board as the rules see it: where it lies, its alignment, its
// face and its status. The tile view shows one of these.
class MahjongTile {
public:
    MAHJONG_STATUS _status = MAHJONG_STATUS::NONE;
    MAHJONG_STATUS _OLD_STATUS = MAHJONG_STATUS::NONE;
    int32_t _X = -1;
    int32_t _Y = -1;
    int32_t _Layer = -1;
    int32_t _Key = -1;
    // Alignment: 10 on its column, 1 shifted half a tile right.
    int32_t _SubID = 0;
    // Face 1..42; 0 before the first deal.
    int32_t _UrlID = 0;
    // Placed for the current level.
    bool _Refresh = false;

    MAHJONG_STATUS _STATUS() const { return _status; }
    // Every assignment remembers the status it replaces.
    void _STATUS(MAHJONG_STATUS status) {
        _OLD_STATUS = _status;
        _status = status;
    }

    // Records the position once per level; answers false when already placed.
    bool SetValue(int32_t layer, int32_t x, int32_t y, int32_t alignment);
    void SetID(int32_t face) { _UrlID = face; }

    // A selected tile goes back to HINT when it was hinted before, else NONE.
    void SelectNull();
    // Removes a tile taking part in a match.
    void SetMatch();
    void Hide() { _STATUS(MAHJONG_STATUS::HIDE); }
    void SetHint(bool show);
    void SetBoom();
};

}  // namespace Mahjong
