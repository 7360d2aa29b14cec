/*
 * Defines the shared run state and the sums built on stored level stars. The run values are plain
 * statics that last as long as the process, while the tool counts go through PlayerPrefsMgr on
 * each read and write. The two star sums ask GameLevels level by level and keep no cached total.
 */
#include "games/mahjong/GlobalData.h"

#include "framework/save/PlayerPrefsMgr.h"
#include "games/mahjong/GameLevels.h"
#include "games/mahjong/model/MahjongData.h"

namespace Mahjong {

GAME_STATUS GlobalData::_GAME_STATUS = GAME_STATUS::NORMAL;
int32_t GlobalData::_Level = 1;
int32_t GlobalData::_PageIndex = 0;
bool GlobalData::_Start = false;
int32_t GlobalData::_Star = 0;
int32_t GlobalData::_Time = 0;
int32_t GlobalData::_ThreeStarTime = 0;
int32_t GlobalData::_TwoStarTime = 0;
double GlobalData::_PengStime = 0;
float GlobalData::_Scale = 1.0f;
bool GlobalData::_IsShuffle = false;

int32_t GlobalData::_BoomCount() { return PlayerPrefsMgr::GetInt("_BoomCount", 10); }
void GlobalData::_BoomCount(int32_t v) { PlayerPrefsMgr::SetInt("_BoomCount", v); }
// The stored key is spelled "_HintCount", unlike the method. Getter and setter must keep the same
// key, or saved counts are no longer found.
int32_t GlobalData::_HnitCount() { return PlayerPrefsMgr::GetInt("_HintCount", 10); }
void GlobalData::_HnitCount(int32_t v) { PlayerPrefsMgr::SetInt("_HintCount", v); }
int32_t GlobalData::_ShuffleCount() { return PlayerPrefsMgr::GetInt("_ShuffleCount", 10); }
void GlobalData::_ShuffleCount(int32_t v) { PlayerPrefsMgr::SetInt("_ShuffleCount", v); }

bool GlobalData::_Win() { return MahjongData::_Inst()._Win; }

// Levels count from 1 and chapters from 0, so chapter 1 covers levels 121 to 240.
int32_t GlobalData::GetStars(int32_t chapter) {
    if (chapter < 0) chapter = _PageIndex;
    int32_t sum = 0;
    for (int32_t l = chapter * _MenuPageCount + 1; l <= (chapter + 1) * _MenuPageCount; ++l) {
        const int32_t s = GameLevels::GetStar(l);
        if (s <= 0) break;
        sum += s;
    }
    return sum;
}

// Stops at the first gap in the whole game: stars 3, 2, 0, 3 give 5. GetStars starts at its own
// chapter, so the chapter sums can add up to more than this total.
int32_t GlobalData::GetTotalStar() {
    int32_t sum = 0;
    for (int32_t l = 1; l <= _MaxLevel; ++l) {
        const int32_t s = GameLevels::GetStar(l);
        if (s <= 0) break;
        sum += s;
    }
    return sum;
}

// Repeats the initial values above, so a new static needs its default in both places. Stored tool
// counts are left as they are.
void GlobalData::ResetRun() {
    _GAME_STATUS = GAME_STATUS::NORMAL;
    _Level = 1;
    _PageIndex = 0;
    _Start = false;
    _Star = _Time = _ThreeStarTime = _TwoStarTime = 0;
    _PengStime = 0;
    _Scale = 1.0f;
    _IsShuffle = false;
}

}  // namespace Mahjong
