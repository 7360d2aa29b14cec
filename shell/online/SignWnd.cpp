#include "shell/online/SignWnd.h"

#include "framework/save/PlayerPrefsMgr.h"

int32_t SignWnd::_SignDay = 0;

void SignWnd::InitSign() { _SignDay = PlayerPrefsMgr::GetInt("_SignDay", 0); }
