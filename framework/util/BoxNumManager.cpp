/*
 * Finds a score's row by its index and returns a copy of the text, so the result does not depend
 * on the row.
 */
#include "framework/util/BoxNumManager.h"

#include "engine/Log.h"
#include "framework/util/BigData.h"
#include "framework/util/StringFormat.h"

std::string BoxNumManager::GetValue(const BigData& score) {
    const int32_t index = score.GetIndex();
    if (const BoxNum* row = GetSingleData(index)) return row->_Data;
    engine::Log::Warning(StringFormat::Format("BoxNum: no row for index {0}", index));
    return std::string();
}
