#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Dice {

class DiceGame;

// The daily puzzle layouts of "cfg/daily/daily": one line per day, a list of
// dice n = value * 1000 + cell. The day's line is picked by the daily
// challenge's date key (yyyymmdd).
class DiceDaily {
public:
    static constexpr int32_t kDays = 356;

    // The file's lines, read on first use and kept.
    static std::vector<std::string> _Dailys;
    // The line used last.
    static int32_t index;

    // Where the day key comes from: the mahjong calendar fills it in; until
    // then the key is 0, so the first line is the day's.
    static std::function<int32_t()>& KeyIDSource();
    static int32_t _KeyID();

    // The line of a day key: its remainder by 356.
    static int32_t Index(int32_t keyId);
    // The dice of one line as (cell, value), in its order; what is not a die
    // of 1 to 7 on a board cell is logged and dropped.
    static std::vector<std::pair<int32_t, int32_t>> Layout(const std::string& line);
    // Reads the file unless it was read; false when there is nothing to read.
    static bool Load();
    // Forgets the file (tests, and a new resource folder).
    static void Clear();
    // Puts the day's dice on free cells with the daily mark; no score, no
    // chain. Returns how many were placed (0 when there is no layout).
    static int32_t SetDaily(DiceGame& game, float now);
};

}  // namespace Dice
