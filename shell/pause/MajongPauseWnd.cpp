#include "shell/pause/MajongPauseWnd.h"

#include "framework/bus/Msg.h"

// A new normal game.
void MajongPauseWnd::OnRestart() { Msg::Send(MsgID::MahjongOpen, 0); }

void MajongPauseWnd::OnHome() {
    Msg::Send(MsgID::MahjongHide);
    Msg::Send(MsgID::OpenMain);
}
