/*
 * Stores the auto-fit switch as 1 or 0; a missing key reads as on, and a value other than 1 as
 * off.
 */
#include "shell/pause/SettingInfo.h"

#include "framework/save/PlayerPrefsMgr.h"

bool SettingInfo::_AutoFit() { return PlayerPrefsMgr::GetInt("_AOTU_FIT", 1) == 1; }
void SettingInfo::_AutoFit(bool on) { PlayerPrefsMgr::SetInt("_AOTU_FIT", on ? 1 : 0); }
