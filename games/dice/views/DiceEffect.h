#pragma once
#include <cstdint>
#include <memory>

#include "framework/bus/Vector2.h"
#include "framework/pools/IPool.h"

namespace gui { class GComponent; }

// A flying copy of a die: kinds 1 and 2 fly into the collect bar in two legs.
class DiceEffect : public IPool {
public:
    DiceEffect();
    ~DiceEffect() override;

    // The collect bar's two targets (screen points), recorded when the window is built.
    static Vector2 _Target1;
    static Vector2 _Target2;

    static DiceEffect* Get(float x, float y, int32_t value, int32_t kind);

    std::shared_ptr<gui::GComponent> _Com;

    PoolType _PoolType() const override { return PoolType::DiceEffect; }
    void Reset() override;
    void Dispose() override;
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool value) override { reseted_ = value; }

private:
    // Makes the component anew (the window's component was rebuilt since).
    void Build();
    uint32_t gen_ = 0;
    void Start(float x, float y, int32_t value, int32_t kind);
    bool reseted_ = false;
    uint32_t lease_ = 0;
};
