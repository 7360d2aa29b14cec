#pragma once
#include <optional>

#include "framework/bus/Vector2.h"

// The piggy bank that collected coins fly to.
class PigLogic {
public:
    // Its screen position, once the game view has placed it; coins wait on
    // their boxes until then.
    static std::optional<Vector2> _PigPos;
    static constexpr int _MaxCoin = 2000;
};
