/*
 * Chooses the bottle skin from stored text and works out the sizes the layout uses for it.
 * InitSelectBottle settles the skin index, and Reset then derives the drawn size and gap from that
 * index and the level. Both work on static state, and a new selection does not reach the sizes
 * until Reset runs.
 */
#include "games/water/model/BottleThemeData.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace WaterSort {

bool ReadIntDictionary(const std::string& text, std::vector<std::pair<int32_t, int32_t>>& out) {
    // With exceptions turned off, bad text comes back as a discarded value, tested on the next
    // line.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("keys") || !j.contains("values")) return false;
    const auto& k = j["keys"];
    const auto& v = j["values"];
    if (!k.is_array() || !v.is_array() || k.size() != v.size()) return false;
    // Pairs are gathered here first, so a bad entry halfway through leaves out as it was.
    std::vector<std::pair<int32_t, int32_t>> read;
    for (size_t i = 0; i < k.size(); ++i) {
        if (!k[i].is_number_integer() || !v[i].is_number_integer()) return false;
        read.emplace_back(k[i].get<int32_t>(), v[i].get<int32_t>());
    }
    out = std::move(read);
    return true;
}

namespace {
// Skin 0 has status 1, so it is the default selection.
const std::vector<std::pair<int32_t, int32_t>> kDefaultBottles{{0, 1}, {1, 999}, {2, 300}, {3, 400}, {4, 650}, {5, 250}};
}

void BottleThemeData::InitSelectBottle(const std::string& stored) {
    _BottleStatus = kDefaultBottles;
    if (!stored.empty() && !ReadIntDictionary(stored, _BottleStatus)) {
        engine::Log::Error("water sort: stored " + std::string(_BottleStatusKey) + " is not a dictionary; using the default skins");
        _BottleStatus = kDefaultBottles;
    }
    // If no entry has status 1, the skin selected before this call stays, subject to the range
    // check below.
    int32_t selected = _SelectBottleType;
    for (const auto& [skin, status] : _BottleStatus)
        if (status == 1) selected = skin;
    if (selected < 0 || selected >= kSkins) {
        engine::Log::Error("water sort: stored bottle skin " + std::to_string(selected) + " does not exist; using skin 0");
        selected = 0;
    }
    _SelectBottleType = selected;
}

void BottleThemeData::Reset(int32_t curLv) {
    // The index must be in range before it is used on _Size.
    if (_SelectBottleType < 0 || _SelectBottleType >= kSkins) _SelectBottleType = 0;
    _RealSize = _Size[static_cast<size_t>(_SelectBottleType)];
    // The gap depends on the height just set. For skin 0, 354 high, level 1 gets (354 - 35) * 0.5
    // = 159.5 and other levels get 70.8.
    if (curLv == 1) _OffSet = {180, (_RealSize.y - 35) * 0.5f};
    else _OffSet = {25, _RealSize.y * 0.2f};
}

}  // namespace WaterSort
