/*
 * Picks box colours from the table, falling back to the default colour with a warning, so callers
 * always get a usable one.
 */
#include "games/dormant/BoxColorManager.h"

#include "engine/Log.h"
#include "framework/util/BigData.h"

std::vector<BoxColor> BoxColorManager::GetDatas() {
    const std::vector<BoxColor>* rows = instance()._GetData();
    return rows ? *rows : std::vector<BoxColor>{};
}

gui::Color BoxColorManager::GetColor(const BigData& score) {
    const std::vector<BoxColor>* rows = instance()._GetData();
    if (!rows || rows->empty()) {
        engine::Log::Warning("BoxColor: the table has no rows; boxes take the default colour");
        return DefaultColor();
    }
    // The colours repeat by row count: with 10 rows, index 12 looks up key 2. The keys therefore
    // have to run from 0 without gaps.
    const int32_t key = score.GetIndex() % static_cast<int32_t>(rows->size());
    const BoxColor* row = GetSingleData(key);
    gui::Color c = DefaultColor();
    if (!row) {
        engine::Log::Warning("BoxColor: no row " + std::to_string(key) + "; the default colour is used");
    } else if (!gui::Color::Parse(row->_Value, c)) {
        engine::Log::Warning("BoxColor: row " + std::to_string(key) + " \"" + row->_Value + "\" is not a colour; the default colour is used");
        // Parse is handed c itself, so the default is set again after a failure.
        c = DefaultColor();
    }
    return c;
}
