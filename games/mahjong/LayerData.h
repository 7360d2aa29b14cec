#pragma once
#include <cstdint>
#include <memory>

#include "framework/bus/Vector2.h"

namespace gui { class GComponent; }

namespace Mahjong {

// One layer of the board: its component and its resting place (higher layers
// sit up and to the left).
struct LayerData {
    int32_t _Layer = 0;
    Vector2 _Start;
    std::shared_ptr<gui::GComponent> _Root;
};

}  // namespace Mahjong
