#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Dice {

// The dice game's values: those kept across restarts under their stored keys,
// and those that live only while the app runs.
class DiceGameData {
public:
    static constexpr const char* kDiceScore = "_DiceScore";
    static constexpr const char* kMaxScore = "_MaxScore";
    static constexpr const char* kFreeRevive = "_FreeRevive";
    static constexpr const char* kDiceShuffleCount = "_DiceShuffleCount";
    static constexpr const char* kShuffleBuy = "_ShuffleBuy";
    static constexpr const char* kHasStar = "_HasStar";
    static constexpr const char* kHasChest = "_HasChest";
    static constexpr const char* kHasLucy = "_HasLucy";
    static constexpr const char* kHasSpRev = "_HasSpRev";
    static constexpr const char* kDiceHistory = "_DICE_HISTORY";
    // The tool piece in hand (1 to 3), 0 for none: a tool taken, perhaps for
    // a video, survives leaving the game and a restart.
    static constexpr const char* kPendingTool = "_DicePendingTool";
    // Written 0 by a reset and read by nothing.
    static constexpr std::array<const char*, 4> kResetOnly{"_Stars", "_Luckys", "_Chests", "_SpRevive"};

    static constexpr int32_t _MaxRev = 3;

    struct StoredInt {
        const char* key;
        int32_t value;
    };

    // Persisted.
    int32_t _HigthScore = 0;
    int32_t _Life = _MaxRev;
    int32_t _ShuffleCount = 5;
    int32_t _ShuffleBuy = 0;
    int32_t _HasStar = 0;
    int32_t _HasChest = 0;
    int32_t _HasLucy = 0;
    int32_t _HasSpRev = 0;
    int32_t _PendingTool = 0;

    // Not persisted.
    int32_t _CollectScore = 0;
    int32_t _FreeRocket = 100;
    int32_t _FailIndex = 0;

    int32_t _Score() const { return _Score_; }
    // Sets the score; true when it is a new best (the best follows it).
    bool SetScore(int32_t score);
    bool ScoreAdd(int32_t n) {
        // A stored score at the top of the range stays there.
        int64_t s = static_cast<int64_t>(_Score_) + n;
        return SetScore(s > INT32_MAX ? INT32_MAX : s < 0 ? 0 : static_cast<int32_t>(s));
    }
    void CollectAdd(int32_t n) { _CollectScore += n; }

    // A new game's values; the best is kept.
    void ResetData();

    // Every persisted int with its key, to write after a change.
    std::vector<StoredInt> ToStored() const;
    // Reads every persisted int through `read(key, default)`.
    void FromStored(const std::function<int32_t(const char* key, int32_t def)>& read);

private:
    int32_t _Score_ = 0;
};

}  // namespace Dice
