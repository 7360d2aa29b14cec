#pragma once
#include <cstdint>

// The stored progress of the normal mahjong levels: best stars and times, the
// claimed level gifts and the highest level won. Each map is read from the
// store at its first use in a run.
class GameLevels {
public:
    static int32_t GetStar(int32_t level);
    static int32_t GetTime(int32_t level);
    // Raises the highest level won first; keeps the larger of stored and new stars.
    static void SetStar(int32_t level, int32_t stars);
    // Keeps the shorter time; a missing level or a stored 0 takes the new time.
    static void SetTime(int32_t level, int32_t seconds);
    // A gift level (a multiple of 20, at most 1800) whose gift is not claimed.
    static bool HasLiBao(int32_t level);
    static void SetLiBao(int32_t level);

    static int32_t _MaxLevel();
    // Rises only, never above 1800; each rise is reported once.
    static void _MaxLevel(int32_t v);

    // Forgets the maps read so far, so the next use reads the store again (a new run).
    static void Reload();
};
