#pragma once
#include "games/dormant/PopEffectBase.h"

// The shot pop of a drop-merge box (nothing plays it yet).
class ShootPop : public PopEffectBase {
public:
    PoolType _PoolType() const override { return PoolType::ShootPop; }
    std::string GetComName() const override { return "Effect/shootPop"; }
    static ShootPop* Play(Vector2 pos);
};
