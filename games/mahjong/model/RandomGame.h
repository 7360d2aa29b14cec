#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "games/mahjong/model/MAHJONG_STATUS.h"

namespace Mahjong {

class MahjongData;
class MahjongTile;

// Deals the faces by playing the board forward: two tiles free at that moment
// get the same face and count as removed, until none is left. Removing the
// pairs in that order clears the board, so a full deal is solvable.
class RandomGame {
public:
    // The face bag, 1..42.
    static std::vector<int32_t> _Images;
    // Keys of the tiles free in the current step, in placement order.
    static std::vector<int32_t> _SubKeys;
    // Paired tile key to the status it had when paired.
    static std::unordered_map<int32_t, MAHJONG_STATUS> _RandomRecycles;
    static bool _IsRandom;

    // From this attempt on a lone free tile ends the deal.
    static constexpr int32_t kLastRetryAttempt = 5;
    // From this attempt on an overlapping pair is dealt rather than restarting,
    // so a deal always ends.
    static constexpr int32_t kMaxAttempts = 20;

    // Deals the live tiles. Answers true when every one of them was paired.
    static bool Random(MahjongData& data);
    // The shuffle: clears the selection and the hints, then deals again.
    static bool ExChange(MahjongData& data);
    static bool StartRandom(MahjongData& data, int32_t attempt);
    // True when the pair is refused: one lies over the other across layers.
    static bool IsAdd(const MahjongTile& a, const MahjongTile& b);
    static void ResetImages();
    static void Reset(MahjongData& data);

    static bool Random();
    static bool ExChange();

private:
    enum class Step { NEXT, DONE, RESTART };
    static Step GetMatch(MahjongData& data, int32_t attempt);
    static void Pair(MahjongData& data, MahjongTile& a, MahjongTile& b);
    static void Refresh(MahjongData& data, const MahjongTile& removed);
    static void FaceLeftovers(MahjongData& data);
};

}  // namespace Mahjong
