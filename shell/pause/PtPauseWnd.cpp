/*
 * Restart and home call the current GameCtrl directly; home opens the main window before closing
 * the level.
 */
#include "shell/pause/PtPauseWnd.h"

#include "framework/bus/Msg.h"
#include "framework/game/GameCtrl.h"

void PtPauseWnd::OnRestart() { GameCtrl::inst()->ReStart(); }

void PtPauseWnd::OnHome() {
    Msg::Send(MsgID::OpenMain);
    GameCtrl::inst()->Close();
}
