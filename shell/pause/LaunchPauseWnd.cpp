/*
 * Sends restart and home to the 2048 game and requests RefashPhb before the common opening.
 */
#include "shell/pause/LaunchPauseWnd.h"

#include "framework/bus/Msg.h"

bool LaunchPauseWnd::OnOpen() {
    Msg::Send(MsgID::RefashPhb);
    return PauseWnd::OnOpen();
}

void LaunchPauseWnd::OnRestart() { Msg::Send(MsgID::LaunchRestart, 0); }
void LaunchPauseWnd::OnHome() { Msg::Send(MsgID::LaunchClose); }
