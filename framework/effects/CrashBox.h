#pragma once
#include <vector>

#include "framework/bus/Vector2.h"
#include "framework/effects/PooledEffect.h"

namespace engine { class ParticleEmitter; class ParticleNode; }

// The block-clear burst: plays at a UI point and goes back to its pool after
// a second. Each block colour is a subclass that names only its pool type;
// the resource comes from the effect table.
class CrashBox : public PooledEffect {
public:
    std::vector<engine::ParticleEmitter*> sys;  // every particle system of the instance
    engine::ParticleNode* com = nullptr;        // the instance

    PoolType _PoolType() const override { return PoolType::CrashBox; }
    // Plays the burst at UI point xy (design pixels, y down).
    virtual CrashBox* SetValue(Vector2 xy);

protected:
    // Loads the instance and gathers its particle systems on first use.
    void Prepare();
};
