/*
 * Holds the settings of the pooled effects as one table and answers questions about it. Find picks
 * the row of a pool type, ResourceFor chooses between that row's two paths by system version, and
 * CrashTypeForColor maps a block colour to a pool type whose row can then be looked up. A new
 * effect kind needs a row here, or Find logs an error and returns null.
 */
#include "framework/effects/EffectTable.h"

#include "engine/Log.h"

const std::vector<EffectRow>& EffectTable::Rows() {
    // Built on the first call and kept until the program ends, so row pointers handed out by Find
    // stay valid. Where no lighter variant exists the path is repeated, which spares ResourceFor a
    // null check.
    static const std::vector<EffectRow> rows = {
        {PoolType::Huang, "Effect/Huang", "Effect/Min_Huang", 1, EffectReturn::Detach},
        {PoolType::Cheng, "Effect/Cheng", "Effect/Min_Cheng", 1, EffectReturn::Detach},
        {PoolType::ZiBao, "Effect/ZiBao", "Effect/Min_ZiBao", 1, EffectReturn::Detach},
        {PoolType::Lan, "Effect/Lan", "Effect/Min_Lan", 1, EffectReturn::Detach},
        {PoolType::Lv, "Effect/Lv", "Effect/Min_Lv", 1, EffectReturn::Detach},
        {PoolType::Fen, "Effect/Fen", "Effect/Min_Fen", 1, EffectReturn::Detach},
        {PoolType::Hong, "Effect/Hong", "Effect/Min_Hong", 1, EffectReturn::Detach},
        {PoolType::GuLan, "Effect/GuLan", "Effect/Min_GuLan", 1, EffectReturn::Detach},
        {PoolType::ColorBox, "Effect/Color", "Effect/Color", 1, EffectReturn::Detach},
        {PoolType::FlareStar, "Effect/flareStar", "Effect/flareStar", 0, EffectReturn::StopTrail},
        {PoolType::SmallStarEffect, "Box/smallstar_tx", "Box/smallstar_tx", 1, EffectReturn::Nothing},
        {PoolType::Lipao, "Box/lipao", "Box/lipao", 1, EffectReturn::Nothing},
        {PoolType::EndCaidai, "Effect/fx_end_caidai", "Effect/fx_end_caidai", 1, EffectReturn::Nothing},
        {PoolType::StarEffect, "Box/star_tx", "Box/star_tx", 1, EffectReturn::Nothing},
        {PoolType::SuiPian, "Effect/suipian", "Effect/suipian", 0, EffectReturn::Hide},
        {PoolType::Firework, "Box/fire_work", "Box/fire_work", 0, EffectReturn::ParkHidden},
        {PoolType::Victory_Right, "Effect/Victory_Right", "Effect/Victory_Right", 30, EffectReturn::Hide},
        {PoolType::Victory_Left, "Effect/Victory_Left", "Effect/Victory_Left", 30, EffectReturn::Hide},
        {PoolType::Boom, "Effect/Bom", "Effect/Bom", 5, EffectReturn::Hide},
    };
    return rows;
}

const EffectRow* EffectTable::Find(PoolType type) {
    for (const EffectRow& r : Rows())
        if (r.type == type) return &r;
    engine::Log::Error(std::string("EffectTable: no effect of pool type ") + PoolTypeName(type));
    return nullptr;
}

std::string EffectTable::ResourceFor(const EffectRow& row, int32_t osVersion) {
    // An unknown version of -1 is below 24 and so gets the light path.
    return osVersion >= kFullVersion ? row.resource : row.light;
}

PoolType EffectTable::CrashTypeForColor(int32_t colorIndex) {
    if (colorIndex < 0) {
        engine::Log::Warning("EffectTable: negative block colour " + std::to_string(colorIndex) +
                             " bursts with colour 0");
        colorIndex = 0;
    }
    // Too large an index falls back without a log entry, unlike a negative one.
    if (colorIndex >= 8) colorIndex = 0;
    // Relies on the burst types having the consecutive values 100 to 107 in PoolType, in colour
    // order. Index 3 gives 103, while 8 and -1 both give 100.
    return static_cast<PoolType>(100 + colorIndex);
}
