/*
 * Keeps the player's theme choices and owned themes in PlayerPrefs. The two choices are read from
 * the prefs on each call, while the owned map is parsed once into a static map and served from
 * memory until Reload drops the flag. SetBuy changes that map and saves it whole as JSON.
 */
#include "games/mahjong/ThemeData.h"

#include <string>

#include "framework/save/JsonUtil.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/save/Serialization.h"
#include "games/mahjong/ThemeManager.h"

namespace Mahjong {

namespace {
bool loaded = false;
}

int32_t ThemeData::_BackgroudID() { return PlayerPrefsMgr::GetInt("_BackgroudID", 1); }
void ThemeData::_BackgroudID(int32_t v) {
    if (v != _BackgroudID()) PlayerPrefsMgr::SetInt("_BackgroudID", v);
}
int32_t ThemeData::_ImageID() { return PlayerPrefsMgr::GetInt("_ImageID", 1); }
void ThemeData::_ImageID(int32_t v) {
    if (v != _ImageID()) PlayerPrefsMgr::SetInt("_ImageID", v);
}

std::map<int32_t, int32_t>& ThemeData::_Data() {
    static std::map<int32_t, int32_t> data;
    if (!loaded) {
        loaded = true;
        data.clear();
        const std::string json = PlayerPrefsMgr::GetString("THEME_DATA");
        // A broken entry is logged by the reader and reads as nothing bought.
        if (!json.empty()) data = JsonUtil::fromJson<Serialization<int32_t, int32_t>>(json).ToDictionary();
    }
    return data;
}

bool ThemeData::IsBuy(int32_t kind, int32_t n) {
    const Theme* row = ThemeManager::Row(kind, n);
    if (!row) return false;
    // Ownership keys use n as it is, table rows use n - 1: kind 1, n 3 is key 10003 here but row
    // 10002.
    return _Data().count(kind * 10000 + n) != 0 || row->IsFree();
}

void ThemeData::SetBuy(int32_t kind, int32_t n) {
    auto& d = _Data();
    const int32_t key = kind * 10000 + n;
    // A theme already in the map returns here, so repeated calls cost no save.
    if (d.count(key) != 0) return;
    d[key] = 1;
    PlayerPrefsMgr::SetString("THEME_DATA", JsonUtil::toJson(Serialization<int32_t, int32_t>(d)));
}

void ThemeData::Reload() { loaded = false; }

}  // namespace Mahjong
