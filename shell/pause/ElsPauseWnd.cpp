#include "shell/pause/ElsPauseWnd.h"

#include "framework/bus/Msg.h"
#include "framework/effects/Finger.h"

bool ElsPauseWnd::OnOpen() {
    // The tutorial hand must not keep pointing behind the window.
    Finger::Stop();
    Msg::Send(MsgID::RefashPhb);
    return PauseWnd::OnOpen();
}

void ElsPauseWnd::OnRestart() { Msg::Send(MsgID::Restart1010, 0); }
void ElsPauseWnd::OnHome() { Msg::Send(MsgID::Close1010); }
