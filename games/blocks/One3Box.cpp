/*
 * Shows the tray's first three pieces again, each starting at its box in the window and then sent
 * to its tray place. Views are created on demand and stay owned by the caller's array.
 */
#include "games/blocks/One3Box.h"

#include "framework/bus/Msg.h"
#include "games/blocks/ElsGroupUI.h"
#include "games/blocks/model/ElsAddOneCtrl.h"
#include "gui/GComponent.h"

One3Box::One3Box(const std::shared_ptr<gui::GComponent>& wnd) {
    // Index 0 holds the child "p1", index 2 holds "p3".
    for (int i = 0; i < 3; ++i) _P[static_cast<size_t>(i)] = wnd->GetChild("p" + std::to_string(i + 1));
}

void One3Box::Update3One(ElsAddOneCtrl& tray, std::array<std::unique_ptr<ElsGroupUI>, 4>& views,
                         const std::shared_ptr<gui::GComponent>& gamePanel, ElsPanelUI* board,
                         const std::array<std::shared_ptr<gui::GObject>, 4>& boxes) {
    Msg::PlaySound("1010-方块无处可放");
    for (int32_t slot = 0; slot < 3; ++slot) {
        ElsGroupBase* piece = tray._Groups[static_cast<size_t>(slot)];
        // A slot without a piece is passed over, and its view stays as it was.
        if (!piece) continue;
        auto& view = views[static_cast<size_t>(slot)];
        if (!view) {
            view = std::make_unique<ElsGroupUI>(gamePanel);
            view->_Panel = board;
        }
        // The view lets go of its former state before Refash gives it the new piece; a view made
        // just above goes through the same step.
        view->ReadyReset();
        const auto& p = _P[static_cast<size_t>(slot)];
        const auto& box = boxes[static_cast<size_t>(slot)];
        // A missing marker or tray box counts as position (0, 0).
        view->Refash(slot, piece, p ? p->x() : 0, p ? p->y() : 0, false);
        view->ShowGroup(box ? box->x() : 0, box ? box->y() : 0, slot);
    }
}
