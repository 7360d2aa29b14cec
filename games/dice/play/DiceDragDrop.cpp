/*
 * Follows the dragged piece across the board and settles what its release does. While DiceDragMgr
 * reports a drag, OnUpdate runs DragMove, which turns the two slots into cells through
 * CheckPosition and masks the dice the preview lists. A drop event makes OnDrop work the cells out
 * again; then a copy of the piece either flies back or flies to the board, and GameCenter::Drop is
 * called only when it lands. Cell centres come from the DiceDataMgr tables, which the constructor
 * fills.
 */
#include "games/dice/play/DiceDragDrop.h"

#include <cmath>

#include "framework/bus/Msg.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/DiceCur.h"
#include "games/dice/play/DiceDataMgr.h"
#include "games/dice/play/DiceDragMgr.h"
#include "games/dice/play/DiceFactory.h"
#include "games/dice/play/DiceGuide.h"
#include "games/dice/play/GameCenter.h"
#include "games/dice/play/GlobalData.h"
#include "games/dice/play/StaticTool.h"
#include "games/dice/views/UIDice.h"
#include "games/dice/views/UIDiceInfo.h"
#include "games/dice/windows/DiceMain.h"
#include "gui/EventContext.h"
#include "gui/GComponent.h"

namespace Dice {

DiceDragDrop::DiceDragDrop(DiceMain& main, const std::shared_ptr<gui::GComponent>& wnd) : main_(main) {
    auto desk = wnd->GetChild("_Desk");
    auto deskCom = desk ? desk->asCom() : nullptr;
    // Called even without a desk, which empties the cell tables of an earlier window.
    DiceDataMgr::SetBackgrous(deskCom);
    if (deskCom)
        if (auto blank = deskCom->GetChild("_Blank")) _Desk = blank->asCom();
    DiceDataMgr::_Root = _Desk;
    if (auto r = wnd->GetChild("_Rotate")) {
        _StartCom = r->asCom();
        if (auto z = _StartCom ? _StartCom->GetChild("_Zero") : nullptr) {
            auto p = z->LocalToGlobal({z->width() / 2, z->height() / 2});
            // Measured once, here: every refused piece flies back to this screen point.
            _ErrorPos = {p.x, p.y};
        }
    }
    wnd->onDrop().Add([this](gui::EventContext* ctx) { OnDrop(ctx); });
}

void DiceDragDrop::OnUpdate() {
    if (DiceDragMgr::inst().dragging()) {
        _Draging = true;
        DragMove();
        return;
    }
    // _Draging holds the state of the previous update, so this cleanup runs once after a drag
    // ends, whether by a drop or by a cancel.
    if (_Draging) {
        _Draging = false;
        DiceDataMgr::Reset();
        ResetPreview();
        // CheckPosition does not return -2, so the first DragMove of the next drag gets past its
        // "nothing changed" test.
        _LastA = _LastB = -2;
    }
}

void DiceDragDrop::ResetPreview() {
    // The lists tell which dice were masked, so they are walked before _Preview.Reset(). Views are
    // looked up afresh because a die may have left its cell since.
    for (auto* list : {&_Preview._ListA, &_Preview._ListB})
        for (int32_t k : *list)
            if (UIDice* d = DiceDataMgr::TryGetValue(k)) d->SetMask(false);
    _Preview.Reset();
}

void DiceDragDrop::DragMove() {
    DiceGame* game = GameCenter::_Game;
    if (!game) return;
    int32_t b = -1;
    const int32_t a = CheckPosition(b);
    // The preview is rebuilt only when a cell changes, not on every update.
    if (a == _LastA && b == _LastB) return;
    _LastA = a;
    _LastB = b;
    const DiceInfo& piece = game->_Current(StaticTool::_IsGuideA());
    ResetPreview();
    if (a == kNoPlace) {
        DiceDataMgr::SetSelect(-1, -1);
        return;
    }
    DiceDataMgr::SetSelect(a, piece.single ? -1 : b);
    // A single passes its own value and 0 for the second slot, and b is -1 because CheckPosition
    // never looks for a second cell then.
    _Preview.LoopAB(game->_Board, piece.single, a, piece.single ? piece.a : piece.ValueInA(), b,
                    piece.single ? 0 : piece.ValueInB());
    for (auto* list : {&_Preview._ListA, &_Preview._ListB})
        for (int32_t k : *list)
            if (UIDice* d = DiceDataMgr::TryGetValue(k)) d->SetMask(true);
}

int32_t DiceDragDrop::CheckPosition(int32_t& keyB) const {
    keyB = -1;
    DiceGame* game = GameCenter::_Game;
    if (!game) return kNoPlace;
    auto& drag = DiceDragMgr::inst();
    // Each cell catches half the cell pitch around it, so no point between
    // two cells is dead; a point half-way goes to the first cell of the scan.
    const Vector2 c0 = DiceDataMgr::GetPos(0, -1), c1 = DiceDataMgr::GetPos(101, -1);
    // Keys 0 and 101 are cells (0, 0) and (1, 1), so one pair of centres gives both pitches:
    // centres 120 apart let each cell reach 60 to either side. If the cells are missing, both
    // centres are zero and 64 is used.
    const float hx = std::fabs(c1.x - c0.x) > 1 ? std::fabs(c1.x - c0.x) / 2 : 64.0f;
    const float hy = std::fabs(c1.y - c0.y) > 1 ? std::fabs(c1.y - c0.y) / 2 : 64.0f;
    auto find = [hx, hy](Vector2 p) -> int32_t {
        for (int32_t x = 0; x < DiceBoard::kSide; ++x)
            for (int32_t y = 0; y < DiceBoard::kSide; ++y) {
                const int32_t key = DiceBoard::Key(x, y);
                Vector2 c = DiceDataMgr::GetPos(key, -1);
                if (std::fabs(c.x - p.x) <= hx && std::fabs(c.y - p.y) <= hy) return key;
            }
        return -1;
    };
    const int32_t a = find(drag.SlotA());
    const DiceInfo& piece = game->_Current(StaticTool::_IsGuideA());
    if (piece.single) return a >= 0 && game->_Board.InDeskA(a) ? a : kNoPlace;
    keyB = find(drag.SlotB());
    // A pair needs both slots over cells that the board accepts together. When it fails, keyB may
    // still name a cell, so callers must judge by the returned value.
    if (a >= 0 && keyB >= 0 && game->_Board.InDeskAB(a, keyB)) return a;
    return kNoPlace;
}

void DiceDragDrop::FlyBack(bool refreshAfter) {
    DiceGame* game = GameCenter::_Game;
    if (!game) return;
    const DiceInfo piece = game->_Current(StaticTool::_IsGuideA());
    auto* copy = UIDiceInfo::Get(piece);
    // Runs after the flight, or at once when there is no copy to fly, so the waiting piece is
    // shown again in both cases.
    auto done = [this, refreshAfter] {
        if (main_._Factory) main_._Factory->_CurMgr->SetData(true);
        if (main_._Guide) main_._Guide->Refused();
        if (refreshAfter) Msg::Send(MsgID::DiceRefresh);
    };
    if (copy)
        copy->TweenBack(DiceDragMgr::inst().Center(), _ErrorPos, done);
    else
        done();
}

void DiceDragDrop::DropError() { FlyBack(false); }

void DiceDragDrop::OnDrop(gui::EventContext*) {
    DiceGame* game = GameCenter::_Game;
    if (!game) return;
    int32_t b = -1;
    // Worked out again from the slots, since _LastA and _LastB date from the last update.
    const int32_t a = CheckPosition(b);
    const DiceInfo piece = game->_Current(StaticTool::_IsGuideA());
    // Must come before GuideMaskCheck below, which can end the second tutorial and empty the
    // filter this test reads.
    if (!DiceDataMgr::CanDrop(a, piece.single ? -1 : b)) {
        Msg::PlaySound("骰子-骰子放回原点");
        FlyBack(false);
        return;
    }
    // Still needed after CanDrop, which lets kNoPlace through outside the tutorials.
    if (a == kNoPlace) {
        Msg::PlaySound("骰子-骰子放回原点");
        FlyBack(false);
        return;
    }
    if (!piece.single && a == b) {
        Msg::PlaySound("骰子-骰子放回原点");
        FlyBack(true);
        return;
    }
    if (main_._Guide) main_._Guide->GuideMaskCheck();
    // Accepted: input is held until this turn's end-of-turn check has run.
    GlobalData::_IsMerge = true;
    auto& drag = DiceDragMgr::inst();
    // The copy lands with its first slot on cell A.
    Vector2 centre = drag.Center(), slot = drag.SlotA(), cell = DiceDataMgr::GetPos(a, -1);
    // The whole piece moves by the offset between slot A and its cell: centre (300, 400), slot
    // (240, 400) and cell (250, 410) give (310, 410).
    Vector2 to{centre.x + cell.x - slot.x, centre.y + cell.y - slot.y};
    // The cells are captured by value because this may run after OnDrop has returned, when the
    // copy has landed. Without a copy it is called directly, so _IsMerge is not left set with no
    // placement to follow.
    auto place = [a, b] {
        Msg::PlaySound("骰子-骰子放下");
        if (!GameCenter::Drop(a, b)) {
            // The cells were taken meanwhile; nothing landed, so the turn is not held.
            GlobalData::_IsMerge = false;
        }
        Msg::Send(MsgID::DiceRefresh);
    };
    if (auto* copy = UIDiceInfo::Get(piece))
        copy->TweenDesk(centre, to, place);
    else
        place();
}

}  // namespace Dice
