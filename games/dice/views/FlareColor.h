#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/pools/IPool.h"

namespace engine { class ParticleNode; }

// The coloured burst of a die caught by an explosion. Each burst keeps the
// colour it was made with: it waits in the idle queue of its value.
class FlareColor : public IPool {
public:
    FlareColor();
    ~FlareColor() override;

    // x, y: the particle root's local point (the die's screen point with y negated).
    static FlareColor* Get(float x, float y, int32_t value);
    // The waiting bursts of each value; a burst that plays is on loan to its
    // timer and comes back here when it ends.
    static std::map<int32_t, std::vector<std::unique_ptr<FlareColor>>> _Idle;

    int32_t _Value = 0;
    std::unique_ptr<engine::ParticleNode> _Node;

    PoolType _PoolType() const override { return PoolType::FlareColor; }
    void Reset() override;
    void Dispose() override;
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool value) override { reseted_ = value; }

private:
    void Play(float x, float y);
    bool reseted_ = false;
    uint32_t run_ = 0;
};
