/*
 * Turns a board or an achievement name into the id used with the game services, reading the stored
 * settings on each call so that a changed setting takes effect at once. Boards are found by enum
 * value and achievements by their position in the name list, so the tables here depend on their
 * order.
 */
#include "services/ranking/GameServicesIds.h"

#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace {
// A setting left empty would send every report nowhere: the project's id stands in.
std::string setting(const std::string& key, const char* id) {
    // The default passed here covers a key that was never stored; the check below covers one
    // stored as an empty string.
    std::string v = engine::PlayerPrefs::GetString(key, id);
    if (!v.empty()) return v;
    engine::Log::Warning("game services: the setting " + key + " is empty; using " + id);
    return id;
}

struct BoardSetting {
    const char* key;
    const char* id;
};
// Indexed by the Board value, so the rows must stay in enum order.
const BoardSetting kBoards[] = {
    {"gameservices.board.dice", "pp.board.dice_best"},
    {"gameservices.board.water", "pp.board.water_level"},
    {"gameservices.board.mahjong", "pp.board.mahjong_level"},
    {"gameservices.board.block", "pp.board.block_best"},
};
// Runs parallel to AchievementNames: entry i is the id of name i, and both lists must change
// together.
const char* const kAchievementIds[] = {
    "pp.achievement.time_travel", "pp.achievement.tycoon",         "pp.achievement.avenger",
    "pp.achievement.get_rich",    "pp.achievement.mahjong_god",    "pp.achievement.manipulator",
    "pp.achievement.natural_master", "pp.achievement.persistence", "pp.achievement.set_sail",
    "pp.achievement.road_of_kings",
};
}  // namespace

std::string GameServicesIds::BoardId(Board board) {
    int32_t i = static_cast<int32_t>(board);
    if (i < 0 || i > 3) return std::string();
    return setting(kBoards[i].key, kBoards[i].id);
}

std::vector<std::string> GameServicesIds::BoardIds() {
    return {BoardId(DiceBest), BoardId(WaterLevel), BoardId(MahjongLevel), BoardId(BlockBest)};
}

const std::vector<std::string>& GameServicesIds::AchievementNames() {
    static const std::vector<std::string> names = {"时光旅行",    "大富翁",   "复仇者",   "发家致富", "Mahjong God",
                                                   "操纵者",      "天生高手", "持之以恒", "扬帆起航", "王者之路"};
    return names;
}

std::string GameServicesIds::AchievementId(const std::string& name) {
    const auto& names = AchievementNames();
    // The setting's number is the index plus one: "复仇者" is at index 2, so it reads
    // "gameservices.achievement.3" and falls back to "pp.achievement.avenger".
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return setting("gameservices.achievement." + std::to_string(i + 1), kAchievementIds[i]);
    return std::string();
}
