#pragma once
#include <cstdint>
#include <memory>

#include "framework/pools/IPool.h"

namespace engine { class ParticleNode; }
namespace gui { class GComponent; }

// The row or column bomb going off: two rockets fly out both ways from the
// bomb, along its row or, turned 90 degrees, its column.
class RocketEffect : public IPool {
public:
    RocketEffect();
    ~RocketEffect() override;

    // x, y: the bomb's screen point; row: along its row, else its column.
    static RocketEffect* Get(float x, float y, bool row);
    void Set(float x, float y, bool row);

    std::shared_ptr<gui::GComponent> _Com;

    PoolType _PoolType() const override { return PoolType::RocketEffect; }
    void Reset() override;
    void Dispose() override;
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool value) override { reseted_ = value; }

private:
    // Made on the first use, and again once the window's package was rebuilt.
    void Make();
    std::shared_ptr<engine::ParticleNode> smoke_;
    uint32_t gen_ = 0;
    bool reseted_ = false;
    uint32_t lease_ = 0;
};
