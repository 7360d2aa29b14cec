#pragma once
#include "games/dice/views/UITrailFly.h"

// A star flying with a sparkling trail, above every window, along a 60-point
// curve bent the other way from the wildcard die's.
class UIStarFly : public UITrailFly {
public:
    UIStarFly();

    // sp: seconds per curve point. The star always flies at 0.6 of its size;
    // `scale` is taken for the callers' sake and not read.
    static UIStarFly* Get(Vector2 from, Vector2 to, const MsgCallback& cb, float scale, float sp);

    PoolType _PoolType() const override { return PoolType::UIStarFly; }
};
