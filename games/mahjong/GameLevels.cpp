/*
 * Keeps level progress in three maps, each stored as JSON under its own key, with the highest
 * level as a separate integer. Reads go through lookup, which loads a map when needed; setters
 * change the loaded map and write it back whole, but only when the new value counts as progress.
 */
#include "games/mahjong/GameLevels.h"

#include <map>
#include <string>

#include "services/ranking/GameServicesIds.h"

#include "framework/bus/Msg.h"
#include "framework/save/JsonUtil.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/save/Serialization.h"
#include "games/mahjong/GlobalData.h"

namespace {

struct StoredMap {
    const char* key;
    std::map<int32_t, int32_t> data;
    bool loaded = false;

    std::map<int32_t, int32_t>& get() {
        if (!loaded) {
            // Set before the read, so an empty entry is also remembered and the store is not asked
            // again until Reload.
            loaded = true;
            data.clear();
            const std::string json = PlayerPrefsMgr::GetString(key);
            // A broken entry is logged by the reader and reads as empty.
            if (!json.empty()) data = JsonUtil::fromJson<Serialization<int32_t, int32_t>>(json).ToDictionary();
        }
        return data;
    }
    void save() { PlayerPrefsMgr::SetString(key, JsonUtil::toJson(Serialization<int32_t, int32_t>(data))); }
};

StoredMap& stars() {
    static StoredMap m{"LEVELS_STAR", {}};
    return m;
}
StoredMap& times() {
    static StoredMap m{"LEVELS_BEST_TIME", {}};
    return m;
}
StoredMap& gifts() {
    static StoredMap m{"LEVELS_LIBAO", {}};
    return m;
}

// A level without an entry reads as 0, and find keeps the lookup from adding one.
int32_t lookup(StoredMap& m, int32_t level) {
    auto& d = m.get();
    auto it = d.find(level);
    return it == d.end() ? 0 : it->second;
}

// The leaderboard of the highest mahjong level.
void ReportMahjongLevel(int32_t level) {
    Msg::Send(MsgID::ReportScore, GameServicesIds::BoardId(GameServicesIds::MahjongLevel), static_cast<int64_t>(level));
}

}  // namespace

int32_t GameLevels::GetStar(int32_t level) { return lookup(stars(), level); }
int32_t GameLevels::GetTime(int32_t level) { return lookup(times(), level); }

void GameLevels::SetStar(int32_t level, int32_t stars_) {
    // Runs even when the stars bring no gain, so the highest level does not depend on a better
    // result.
    _MaxLevel(level);
    auto& d = stars().get();
    const int32_t old = lookup(stars(), level);
    if (stars_ > old) {
        d[level] = stars_;
        stars().save();
    }
}

void GameLevels::SetTime(int32_t level, int32_t seconds) {
    auto& d = times().get();
    auto it = d.find(level);
    if (it == d.end() || it->second == 0 || seconds < it->second) {
        // Reached with equal values only when both are 0; nothing would change, so the save is
        // skipped.
        if (it != d.end() && it->second == seconds) return;
        d[level] = seconds;
        times().save();
    }
}

// Levels 20 and 40 can have a gift, 30 cannot. A level whose gift was claimed has a 1 in the map.
bool GameLevels::HasLiBao(int32_t level) {
    if (level <= 0 || level > Mahjong::GlobalData::_MaxLevel || level % 20 != 0) return false;
    return lookup(gifts(), level) == 0;
}

void GameLevels::SetLiBao(int32_t level) {
    // A second claim or a level without a gift ends here and writes nothing.
    if (!HasLiBao(level)) return;
    gifts().get()[level] = 1;
    gifts().save();
}

int32_t GameLevels::_MaxLevel() { return PlayerPrefsMgr::GetInt("_MahjongMaxLevel", 0); }

void GameLevels::_MaxLevel(int32_t v) {
    // A repeat of the stored level stops here too, so the leaderboard gets no second report for
    // it.
    if (v > Mahjong::GlobalData::_MaxLevel || v <= _MaxLevel()) return;
    ReportMahjongLevel(v);
    PlayerPrefsMgr::SetInt("_MahjongMaxLevel", v);
}

// The old contents are cleared by the next get(). The highest level needs no reset, since it is
// read from the store at each call.
void GameLevels::Reload() {
    stars().loaded = times().loaded = gifts().loaded = false;
}
