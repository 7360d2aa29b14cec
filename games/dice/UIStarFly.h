#pragma once
#include <cstdint>
#include <memory>

#include "framework/bus/MsgCallbackRecords.h"
#include "framework/bus/Vector2.h"
#include "framework/pools/IPool.h"

namespace engine { class ParticleNode; }
namespace gui { class GComponent; }

// A star flying with a sparkling trail, above every window, along a 60-point
// curve bent the other way from the wildcard die's.
class UIStarFly : public IPool {
public:
    UIStarFly();
    ~UIStarFly() override;

    // sp: seconds per curve point. The star always flies at 0.6 of its size;
    // `scale` is taken for the callers' sake and not read.
    static UIStarFly* Get(Vector2 from, Vector2 to, const MsgCallback& cb, float scale, float sp);

    std::shared_ptr<gui::GComponent> _Com;
    std::shared_ptr<engine::ParticleNode> _Fx;

    PoolType _PoolType() const override { return PoolType::UIStarFly; }
    void Reset() override;
    void Dispose() override;
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool value) override { reseted_ = value; }

private:
    // Made on the first flight, and again once the window's package was rebuilt.
    void Make();
    void Fly(Vector2 from, Vector2 to, const MsgCallback& cb, float sp);
    uint32_t gen_ = 0;
    bool reseted_ = false;
    uint32_t lease_ = 0;
};
