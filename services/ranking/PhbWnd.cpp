/*
 * Connects the window's two buttons as it opens; a layout that lacks either of them still opens.
 */
#include "services/ranking/PhbWnd.h"

#include "framework/bus/Msg.h"
#include "gui/GComponent.h"

bool PhbWnd::OnOpen() {
    auto wnd = _Wnd();
    if (auto exit = wnd->GetChild("_ExitBtn")) exit->onClick().Add([this] { Close(); });
    if (auto tips = wnd->GetChild("_TipsBtn")) tips->onClick().Add([] { Msg::Send(MsgID::OpenHelpWnd); });
    return UIBase::OnOpen();
}
