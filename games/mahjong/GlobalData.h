#pragma once
#include <cstdint>

#include "framework/bus/Vector2.h"
#include "games/mahjong/model/GAME_STATUS.h"

namespace Mahjong {

// The run state of the mahjong game that its windows share, and its constants.
class GlobalData {
public:
    static constexpr int32_t _MaxLevel = 1800;
    static constexpr int32_t _MenuPageCount = 120;  // levels per chapter
    static constexpr int32_t _LevelsPageCount = 20;  // levels per page
    static constexpr int32_t _LockCount = 250;       // stars per chapter unlock

    // Stored tool uses (default 10 each).
    static int32_t _BoomCount();
    static void _BoomCount(int32_t v);
    static int32_t _HnitCount();
    static void _HnitCount(int32_t v);
    static int32_t _ShuffleCount();
    static void _ShuffleCount(int32_t v);

    static GAME_STATUS _GAME_STATUS;
    static int32_t _Level;
    static int32_t _PageIndex;
    // Every tile is removed (the board's own flag).
    static bool _Win();
    // The level clock runs.
    static bool _Start;
    static int32_t _Star;
    static int32_t _Time;
    static int32_t _ThreeStarTime;
    static int32_t _TwoStarTime;
    // Engine seconds of the last tap, match or tool press.
    static double _PengStime;
    static float _Scale;
    static Vector2 _Size() { return {112, 152}; }
    static bool _IsShuffle;

    // Stars of a chapter's levels in order, up to the first level without
    // stars; chapter -1 is _PageIndex.
    static int32_t GetStars(int32_t chapter);
    // The same over every level.
    static int32_t GetTotalStar();

    // Back to the start of a run (tests).
    static void ResetRun();
};

}  // namespace Mahjong
