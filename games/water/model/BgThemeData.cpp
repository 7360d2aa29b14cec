/*
 * Restores which background is selected from the stored text. The list of pairs is filled first,
 * then searched for the selected entry, and the result is checked against the range 0 to 5.
 */
#include "games/water/model/BgThemeData.h"

#include "engine/Log.h"
#include "games/water/model/BottleThemeData.h"

namespace WaterSort {

namespace {
const std::vector<std::pair<int32_t, int32_t>> kDefaultBgs{{0, 1}, {1, 999}, {2, 200}, {3, 500}, {4, 300}, {5, 650}};
}

void BgThemeData::InitSelectBg(const std::string& stored) {
    _BgStatus = kDefaultBgs;
    if (!stored.empty() && !ReadIntDictionary(stored, _BgStatus)) {
        engine::Log::Error("water sort: stored " + std::string(_BgStatusKey) + " is not a dictionary; using the default background");
        // Set again in full, whatever the failed read left in the list.
        _BgStatus = kDefaultBgs;
    }
    int32_t selected = _SelectBgType;
    // Status 1 marks the selection. The last such entry wins, and with none the current selection
    // stays.
    for (const auto& [bg, status] : _BgStatus)
        if (status == 1) selected = bg;
    if (selected < 0 || selected >= kBackgrounds) {
        engine::Log::Error("water sort: stored background " + std::to_string(selected) + " does not exist; using background 0");
        selected = 0;
    }
    _SelectBgType = selected;
}

}  // namespace WaterSort
