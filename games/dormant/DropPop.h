#pragma once
#include "games/dormant/PopEffectBase.h"

// The landing pop of a drop-merge box.
class DropPop : public PopEffectBase {
public:
    PoolType _PoolType() const override { return PoolType::DropPop; }
    std::string GetComName() const override { return "Effect/dropPop"; }
    // From its pool, played at the root point.
    static DropPop* Play(Vector2 pos);
};
