/*
 * Shows a short notice that ends on a tap or when its timer runs out, whichever comes first, then
 * hands control to the stored callback. SetValue must follow OnShow, because its timer remembers
 * the showing count that OnShow advances.
 */
#include "games/dice/windows/DiceNullStep.h"

#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "gui/GComponent.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"

namespace Dice {

bool DiceNullStep::OnOpen() {
    std::weak_ptr<DiceNullStep*> life = life_;
    _Wnd()->onClick().Add([life] {
        if (auto p = life.lock(); p && *p) (*p)->Close();
    });
    return UIBase::OnOpen();
}

bool DiceNullStep::OnShow() {
    closing_ = false;
    ++showing_;
    return UIBase::OnShow();
}

void DiceNullStep::SetValue(const std::string& key, int32_t seconds, const MsgCallback& cb) {
    _Cb = cb;
    if (seconds < 0) {
        engine::Log::Warning("DiceNullStep: " + std::to_string(seconds) + " s is no duration; it closes after 2 s");
        seconds = 2;
    }
    if (auto title = _Wnd() ? _Wnd()->GetChild("_Title") : nullptr) _MText(title, key);
    Msg::PlaySound("骰子-游戏失败");
    std::weak_ptr<DiceNullStep*> life = life_;
    // If showing 1 is tapped away and the window opens again as showing 2, the first timer still
    // holds 1, finds 2 and leaves the new notice alone.
    const uint32_t showing = showing_;
    gui::GTween::DelayedCall(static_cast<float>(seconds))->OnComplete([life, showing] {
        if (auto p = life.lock(); p && *p && (*p)->showing_ == showing) (*p)->Close();
    });
}

void DiceNullStep::Close() {
    // A tap and the timer may both ask; the callback runs once.
    if (closing_ || !_Exist()) return;
    closing_ = true;
    UIBase::Close();
}

bool DiceNullStep::OnClose() {
    UIBase::OnClose();
    // Emptied before the call, so a callback that stores a new _Cb does not have it wiped
    // afterwards.
    MsgCallback cb = std::move(_Cb);
    _Cb = nullptr;
    if (cb) cb();
    return true;
}

}  // namespace Dice
