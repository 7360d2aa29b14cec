/*
 * Keeps the best star count for each date key in one map, read from the saved JSON at first use
 * and written back when a value rises, and does the calendar arithmetic.
 */
#include "games/mahjong/ChallengeData.h"

#include <string>

#include "framework/save/JsonUtil.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/save/Serialization.h"

int32_t ChallengeData::_KeyID = 0;
int32_t ChallengeData::_PlayedKey = 0;

namespace {
bool loaded = false;
}

std::map<int32_t, int32_t>& ChallengeData::_Data() {
    static std::map<int32_t, int32_t> data;
    if (!loaded) {
        loaded = true;
        data.clear();
        const std::string json = PlayerPrefsMgr::GetString("CHALLENGE_DATA");
        // A broken entry is logged by the reader and reads as no day won.
        if (!json.empty()) data = JsonUtil::fromJson<Serialization<int32_t, int32_t>>(json).ToDictionary();
    }
    return data;
}

int32_t ChallengeData::GetStar(int32_t key) {
    auto& d = _Data();
    auto it = d.find(key);
    return it == d.end() ? 0 : it->second;
}

int32_t ChallengeData::SetStar(int32_t key, int32_t stars) {
    const int32_t old = GetStar(key);
    // Key 0 means no challenge and is not stored; 2 stars over a stored 3 change nothing and
    // answer 3.
    if (key > 0 && stars > old) {
        _Data()[key] = stars;
        PlayerPrefsMgr::SetString("CHALLENGE_DATA", JsonUtil::toJson(Serialization<int32_t, int32_t>(_Data())));
    }
    return old;
}

int32_t ChallengeData::DaysInMonth(int32_t year, int32_t month) {
    static const int32_t days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

int32_t ChallengeData::Weekday(int32_t year, int32_t month, int32_t day) {
    // Sakamoto's method.
    static const int32_t t[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before: for 1 January 2024 the sum is 2023 + 505 -
    // 20 + 5 + 0 + 1 = 2514, and 2514 mod 7 is 1, Monday.
    if (month < 3) year -= 1;
    return (year + year / 4 - year / 100 + year / 400 + t[month - 1] + day) % 7;
}

void ChallengeData::Reload() {
    // The map is not emptied here but at the next _Data call.
    loaded = false;
    _KeyID = 0;
    _PlayedKey = 0;
}
