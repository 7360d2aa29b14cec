/*
 * Turns a touch on the blank area into a tile tap. The click handler passes the position to Touch,
 * which asks Find for the tile under it and hands the key to the window's TapTile. Find reads tile
 * state from MahjongData and positions from the centre's views, so the two have to be in step.
 */
#include "games/mahjong/MahjongEvent.h"

#include <cmath>

#include "engine/Time.h"
#include "framework/bus/Msg.h"
#include "games/mahjong/GlobalData.h"
#include "games/mahjong/MahjongCenter.h"
#include "games/mahjong/MahjongGuide.h"
#include "games/mahjong/MahjongWnd.h"
#include "games/mahjong/UIMahjong.h"
#include "games/mahjong/model/MahjongData.h"
#include "gui/GComponent.h"
#include "gui/GObject.h"

namespace Mahjong {

MahjongEvent::MahjongEvent(MahjongWnd& wnd) : _Mgr(wnd) {
    auto com = wnd._Wnd();
    auto blank = com ? com->GetChild("_Blank") : nullptr;
    if (!blank) return;
    MahjongWnd* w = &wnd;
    auto life = wnd.Life();
    blank->onClick().Add([life, w](gui::EventContext* ctx) {
        // w is a raw pointer, so life must be checked before it is used.
        auto p = life.lock();
        if (!p || !*p || !ctx) return;
        if (w->_Event) w->_Event->Touch({ctx->position.x, ctx->position.y});
    });
}

// Half extents around a tile's middle, following the board scale: at 0.5 a tile reacts within 28
// pixels sideways and 39 up or down.
float MahjongEvent::_Width() const { return 56.0f * GlobalData::_Scale; }
float MahjongEvent::_Height() const { return 78.0f * GlobalData::_Scale; }

int32_t MahjongEvent::Find(Vector2 point) const {
    if (!_Mgr._GameCenter) return -1;
    const float hw = _Width(), hh = _Height();
    const MahjongTile* best = nullptr;
    float bestD = 0;
    for (const MahjongTile& t : MahjongData::_Inst()._Queen) {
        if (t._STATUS() == MAHJONG_STATUS::HIDE) continue;
        UIMahjong* v = _Mgr._GameCenter->View(t._Key);
        if (!v) continue;
        const Vector2 m = v->GetMid();
        const float dx = m.x - point.x, dy = m.y - point.y;
        if (std::fabs(dx) >= hw || std::fabs(dy) >= hh) continue;
        const float d = dx * dx + dy * dy;
        // A higher layer wins even when its middle is farther away; within one layer the nearer
        // middle wins. Offsets (30, 0) and (10, 20) give 900 and 500, so the second is taken.
        // Squared distances suffice for comparing, and an exact tie keeps the earlier tile.
        if (!best || t._Layer > best->_Layer || (t._Layer == best->_Layer && d < bestD)) {
            best = &t;
            bestD = d;
        }
    }
    return best ? best->_Key : -1;
}

void MahjongEvent::Touch(Vector2 point) {
    MahjongCenter* c = _Mgr._GameCenter.get();
    // Ignores touches while layers slide, when the views aren't at their resting places.
    if (!c || !c->_Touchable) return;
    const int32_t key = Find(point);
    if (key < 0) return;
    _Mgr.TapTile(key);
}

}  // namespace Mahjong
