#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/bus/Vector2.h"
#include "framework/effects/PooledEffect.h"

namespace engine { class ParticleEmitter; class ParticleNode; }

// The drop-merge pops: one particle resource under the UI root at scale
// 0.04, placed and played at a root point, back in its pool a second later.
// Going back leaves the instance where it is.
class PopEffectBase : public PooledEffect {
public:
    std::vector<engine::ParticleEmitter*> sys;
    engine::ParticleNode* _CacheTran = nullptr;
    std::function<void()> cb;  // gives the object back to its pool

    std::string GetComName() const override = 0;
    void Reset() override {}
    // Plays at the root point (x, y), design pixels, y down.
    void SetValue(Vector2 pos);
};
