/*
 * Reads the chosen theme ids from the stored preferences, with 1 as the default, and turns the
 * background id into a picture url. BackgroundUrl has ThemeUrl load the theme's package on demand
 * and tries theme 1 when that yields nothing.
 */
#include "framework/theme/ThemeData.h"

#include "engine/Log.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "gui/UIPackage.h"

namespace {
// The picture of package "UI/YX_ground<id>", loading the package; empty when
// either is missing.
std::string ThemeUrl(int32_t id) {
    const std::string pkg = "YX_ground" + std::to_string(id);
    // The lookup comes first so that a package already loaded is not added again.
    if (!gui::UIPackage::GetByName(pkg) && !gui::UIPackage::AddPackage("UI/" + pkg)) return {};
    return gui::UIPackage::GetItemURL(pkg, pkg);
}
}  // namespace

std::unordered_map<int32_t, int32_t> ThemeData::_Data;

int32_t ThemeData::_BackgroudID() { return PlayerPrefsMgr::GetInt("_BackgroudID", 1); }

std::string ThemeData::BackgroundUrl() {
    const int32_t id = _BackgroudID();
    std::string url = ThemeUrl(id);
    // Theme 1 has nothing to fall back to, so its result is returned even when empty.
    if (!url.empty() || id == 1) return url;
    engine::Log::Warning("ThemeData: background theme " + std::to_string(id) + " has no package UI/YX_ground" +
                         std::to_string(id) + "; theme 1 shown");
    return ThemeUrl(1);
}

int32_t ThemeData::_ImageID() { return PlayerPrefsMgr::GetInt("_ImageID", 1); }
