#pragma once
#include <array>
#include <cstdint>

// The reward bar's levels: each fills with points and pays coins when full;
// the last level repeats. Points beyond a full bar are dropped.
struct ElsRewardSteps {
    static constexpr std::array<int32_t, 4> Coins{10, 20, 30, 45};
    static constexpr std::array<int32_t, 4> Coins_Score{10000, 20000, 40000, 80000};
    static constexpr int32_t kLastLevel = 3;

    int32_t level = 0;
    int32_t value = 0;
    // Coins paid by the last Add, 0 when the bar did not fill.
    int32_t paid = 0;

    static int32_t ClampLevel(int32_t l) { return l < 0 ? 0 : (l > kLastLevel ? kLastLevel : l); }
    int32_t Max() const { return Coins_Score[static_cast<size_t>(ClampLevel(level))]; }

    // Adds points; when the bar fills it pays its level's coins and the next
    // level starts empty.
    void Add(int32_t points) {
        paid = 0;
        const int32_t v = value + points;
        if (v < Max()) {
            value = v;
            return;
        }
        paid = Coins[static_cast<size_t>(ClampLevel(level))];
        level = ClampLevel(level + 1);
        value = 0;
    }
};
