/*
 * The restart waits for the close: the yes handler sets _Replay and calls Close, and OnClose reads
 * the flag. Click handlers hold a weak pointer to a shared cell that the destructor nulls, so a
 * late click finds no window to act on.
 */
#include "games/dice/windows/ReplayWnd.h"

#include "framework/ui/GObjectExtension.h"
#include "games/dice/play/GameCenter.h"
#include "gui/GComponent.h"

namespace Dice {

ReplayWnd::ReplayWnd() : life_(std::make_shared<ReplayWnd*>(this)) {}
ReplayWnd::~ReplayWnd() { *life_ = nullptr; }

bool ReplayWnd::OnOpen() {
    auto wnd = _Wnd();
    std::weak_ptr<ReplayWnd*> life = life_;
    if (auto no = wnd->GetChild("_No"))
        no->onClick().Add([life] {
            if (auto p = life.lock(); p && *p) (*p)->Close();
        });
    if (auto yes = wnd->GetChild("_Yes"))
        yes->onClick().Add([life] {
            if (auto p = life.lock(); p && *p) {
                (*p)->_Replay = true;
                (*p)->Close();
            }
        });
    return UIBase::OnOpen();
}

void ReplayWnd::ChangeLge() {
    if (auto w = _Wnd())
        if (auto t = w->GetChild("title")) _MText(t, "你确定要重新开始吗？");
}

bool ReplayWnd::OnShow() {
    _Replay = false;
    ChangeLge();
    return UIBase::OnShow();
}

bool ReplayWnd::OnClose() {
    UIBase::OnClose();
    if (_Replay) {
        // Cleared before Replay runs, so a further close during the restart can't start another
        // one.
        _Replay = false;
        GameCenter::Replay();
    }
    return true;
}

}  // namespace Dice
