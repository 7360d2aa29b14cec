/*
 * Home sends CloseWater once the interstitial has called back.
 */
#include "shell/pause/WaterPauseWnd.h"

#include "framework/bus/Msg.h"

void WaterPauseWnd::OnHome() { Msg::Send(MsgID::CloseWater); }
