#pragma once
#include <cstdint>
#include <memory>

#include "framework/pools/IPool.h"

namespace gui { class GComponent; }

// The glow burst where a group of 7s explodes.
class DiceBoomEffectLight : public IPool {
public:
    DiceBoomEffectLight();
    ~DiceBoomEffectLight() override;

    static DiceBoomEffectLight* Get(float x, float y);

    std::shared_ptr<gui::GComponent> _Com;

    PoolType _PoolType() const override { return PoolType::DiceBoomEffectLight; }
    void Reset() override;
    void Dispose() override;
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool value) override { reseted_ = value; }

private:
    // Makes the component anew (the window's component was rebuilt since).
    void Build();
    uint32_t gen_ = 0;
    bool reseted_ = false;
    uint32_t lease_ = 0;
};
