#pragma once
#include <cstdint>
#include <vector>

namespace Mahjong {

// What a tap on a tile did, for the view to play its sound and shakes.
struct MahjongTap {
    enum class Kind : int32_t {
        NOTHING = 0,   // removed or moving tile: the tap is ignored
        SELECT = 1,    // the tile was selected (a match may have followed)
        DESELECT = 2,  // the selected tile was tapped again
        SHAKE = 3,     // a blocked tile: it and _Relations shake
    };
    Kind _Kind = Kind::NOTHING;
    // The blocking neighbours of a blocked tile.
    std::vector<int32_t> _Relations;
};

}  // namespace Mahjong
