#include "framework/theme/ThemeData.h"

#include "framework/save/PlayerPrefsMgr.h"

std::unordered_map<int32_t, int32_t> ThemeData::_Data;

int32_t ThemeData::_BackgroudID() { return PlayerPrefsMgr::GetInt("_BackgroudID", 1); }

int32_t ThemeData::_ImageID() { return PlayerPrefsMgr::GetInt("_ImageID", 1); }
