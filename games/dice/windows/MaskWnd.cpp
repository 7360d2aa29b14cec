/*
 * Shows a card that a tap on the window dismisses, then runs a callback that stays stored for
 * later showings. OnShow clears closing_, which the tap handler sets so that a second tap during
 * the close is ignored.
 */
#include "games/dice/windows/MaskWnd.h"

#include "framework/ui/GObjectExtension.h"
#include "gui/GComponent.h"

namespace Dice {

MaskWnd::MaskWnd() : life_(std::make_shared<MaskWnd*>(this)) {}
MaskWnd::~MaskWnd() { *life_ = nullptr; }

bool MaskWnd::OnOpen() {
    std::weak_ptr<MaskWnd*> life = life_;
    _Wnd()->onClick().Add([life] {
        auto p = life.lock();
        if (!p || !*p || (*p)->closing_) return;
        (*p)->closing_ = true;
        (*p)->Close();
    });
    return UIBase::OnOpen();
}

void MaskWnd::ChangeLge() {
    auto w = _Wnd();
    auto card = w ? w->GetChild("n0") : nullptr;
    auto com = card ? card->asCom() : nullptr;
    if (!com) return;
    if (auto t = com->GetChild("n1")) _MText(t, "很好！");
    if (auto t = com->GetChild("n2")) _MText(t, "点击继续");
}

bool MaskWnd::OnShow() {
    closing_ = false;
    ChangeLge();
    return UIBase::OnShow();
}

bool MaskWnd::OnClose() {
    UIBase::OnClose();
    // Kept: every close runs it.
    if (_Cbv) {
        // Calling a copy keeps the running callback intact even if it assigns a new _Cbv.
        MsgCallback cb = _Cbv;
        cb();
    }
    return true;
}

}  // namespace Dice
