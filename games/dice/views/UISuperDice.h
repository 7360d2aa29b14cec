#pragma once
#include "games/dice/views/UITrailFly.h"

// The wildcard die flying with a sparkling trail, above every window, along a
// 60-point curve; it grows to full size on the way.
class UISuperDice : public UITrailFly {
public:
    UISuperDice();

    // sp: seconds per curve point. `cb` runs once it has landed and is back in its pool.
    static UISuperDice* Get(Vector2 from, Vector2 to, const MsgCallback& cb, float sp);

    PoolType _PoolType() const override { return PoolType::UISuperDice; }
};
