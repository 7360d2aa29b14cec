/*
 * Adds an auto-fit switch to the block puzzle's pause window and sends restart and home to the
 * mahjong game.
 */
#include "shell/pause/MajongPauseWnd.h"

#include "framework/bus/Msg.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "shell/pause/SettingInfo.h"

bool MajongPauseWnd::OnOpen() {
    _AutoBtn = nullptr;
    if (auto w = _Wnd())
        if (auto b = w->GetChild("_AutoButton")) _AutoBtn = b->asButton();
    if (_AutoBtn) {
        _AutoBtn->SetSelected(SettingInfo::_AutoFit());
        // The button owns this handler, so a strong pointer to the button inside it would keep
        // both alive forever. The setting is flipped first and then read back for display.
        std::weak_ptr<gui::GButton> weak = _AutoBtn;
        _AutoBtn->onClick().Add([weak] {
            SettingInfo::_AutoFit(!SettingInfo::_AutoFit());
            if (auto b = weak.lock()) b->SetSelected(SettingInfo::_AutoFit());
        });
    }
    return ElsPauseWnd::OnOpen();
}

// The same level again, in the mode it was played in (normal, daily or guide).
void MajongPauseWnd::OnRestart() { Msg::Send(MsgID::MahjongOpen, kReplayCurrent); }

void MajongPauseWnd::OnHome() {
    Msg::Send(MsgID::MahjongHide);
    Msg::Send(MsgID::OpenMain);
}
