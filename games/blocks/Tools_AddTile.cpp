/*
 * Handles the storage box of the block window: its page, its highlight while a piece is dragged,
 * and the animations for coins spent or lacking. GetDPos ties these together by testing page and
 * slot first, then the distance, and setting the highlight to match its answer.
 */
#include "games/blocks/Tools_AddTile.h"

#include <cmath>
#include <string>

#include "framework/ui/GObjectExtension.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/Transition.h"

Tools_AddTile::Tools_AddTile(const std::shared_ptr<gui::GComponent>& wnd) {
    _SubCoin = wnd->GetTransition("subcoin");
    _NoCoin = wnd->GetTransition("no_coin");
    _PushBlock = wnd->GetController("pushblock");
    if (auto b = wnd->GetChild("b_4"))
        if (auto c = b->asCom()) _DCtrl = c->GetController("button");
    if (auto s = wnd->GetChild("subcoin")) _SubBtn = s->asButton();
    if (auto n = wnd->GetChild("nocoin")) _MText(n, "金币不足");
}

void Tools_AddTile::SetDCtrl(bool on) {
    if (_DCtrl) _DCtrl->SetSelectedIndex(on ? 1 : 0);
}

bool Tools_AddTile::GetDCtrl() const { return _DCtrl && _DCtrl->selectedIndex() == 1; }

void Tools_AddTile::PlayNoCoin() {
    if (_NoCoin) _NoCoin->Play();
}

void Tools_AddTile::PlayAddTileCoin(int32_t value) {
    // Negative numbers bring their own sign: 50 becomes "+50" and -20 stays "-20".
    if (_SubBtn) _SubBtn->SetTitle((value > 0 ? "+" : "") + std::to_string(value));
    if (_SubCoin) _SubCoin->Play();
}

void Tools_AddTile::SetPushBlock(int32_t page) {
    if (_PushBlock) _PushBlock->SetSelectedIndex(page);
}

// Without the controller the page reads as 0, which makes GetDPos refuse every piece.
int32_t Tools_AddTile::GetPushBlock() const { return _PushBlock ? _PushBlock->selectedIndex() : 0; }

bool Tools_AddTile::GetDPos(float x, float y, bool hasTargets, float boxX, float boxY, float boxWidth,
                            bool slotFree) {
    if (GetPushBlock() == 0 || !slotFree) return false;
    // A place on the board wins over the storage box, so the highlight goes off even when the
    // piece is above the box.
    if (hasTargets) {
        SetDCtrl(false);
        return false;
    }
    const float dx = x - boxX, dy = y - boxY;
    // The limit is a circle around (boxX, boxY) with the full box width as radius. At width 100 an
    // offset of (60, 60) is about 85 away and counts as inside; (80, 80) is about 113 away and
    // does not.
    const bool on = std::sqrt(dx * dx + dy * dy) < boxWidth;
    SetDCtrl(on);
    return on;
}
