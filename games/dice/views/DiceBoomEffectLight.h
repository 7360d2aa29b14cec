#pragma once
#include <cstdint>
#include <memory>

#include "framework/pools/IPool.h"

namespace engine { class ParticleNode; }
namespace gui { class GComponent; }

// The glow burst where a group of 7s explodes.
class DiceBoomEffectLight : public IPool {
public:
    DiceBoomEffectLight();
    ~DiceBoomEffectLight() override;

    static DiceBoomEffectLight* Get(float x, float y);

    std::shared_ptr<gui::GComponent> _Com;
    // The sparkle shown in the graph "image"; null when its resource is missing.
    std::shared_ptr<engine::ParticleNode> _Fx;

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
