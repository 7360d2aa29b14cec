#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Mahjong {

class MahjongData;

// The search for a free pair with equal faces, used by the hint, the bomb and
// the step check. Every pass goes over the tiles in placement order.
class Hnits {
public:
    // Face to the first tile key met with it (scratch of one pass).
    static std::unordered_map<int32_t, int32_t> _Datas;
    // Bombs so far; a bomb's delayed follow-up is sent only while it is unchanged.
    static int32_t _Index;

    // A free pair exists.
    static bool CanMatch(MahjongData& data);
    // A free pair exists among the tiles not already hinted.
    static bool CanHnit(MahjongData& data);
    // Marks the first such pair as hinted; false (logged) when there is none.
    static bool Hnit(MahjongData& data);
    // Removes the first free pair (hinted and selected tiles included) and
    // answers its keys; nothing (logged) when there is none.
    static std::optional<std::pair<int32_t, int32_t>> Boom(MahjongData& data);
    // Removes both tiles when both exist, then runs the step check.
    static bool SetBoom(MahjongData& data, int32_t key1, int32_t key2);

    static bool CanMatch();
    static bool CanHnit();
    static bool Hnit();
    static std::optional<std::pair<int32_t, int32_t>> Boom();
};

}  // namespace Mahjong
