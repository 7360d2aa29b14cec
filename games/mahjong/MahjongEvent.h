#pragma once
#include <cstdint>

#include "framework/bus/Vector2.h"

namespace Mahjong {

class MahjongWnd;

// Turns a touch on the board's touch area into a tap on the tile under it:
// the upper tile wins where tiles overlap, the nearer one on the same layer.
class MahjongEvent {
public:
    explicit MahjongEvent(MahjongWnd& wnd);

    MahjongWnd& _Mgr;
    // Half-extents of a tile's touch box, scaled with the board at each touch.
    float _Width() const;
    float _Height() const;

    // The tile key under a point in design pixels, -1 for none.
    int32_t Find(Vector2 point) const;
    // Handles a touch at that point.
    void Touch(Vector2 point);
};

}  // namespace Mahjong
