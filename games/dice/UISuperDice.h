#pragma once
#include <cstdint>
#include <memory>

#include "framework/bus/MsgCallbackRecords.h"
#include "framework/bus/Vector2.h"
#include "framework/pools/IPool.h"

namespace engine { class ParticleNode; }
namespace gui { class GComponent; }

// The wildcard die flying with a sparkling trail, above every window, along a
// 60-point curve; it grows to full size on the way.
class UISuperDice : public IPool {
public:
    UISuperDice();
    ~UISuperDice() override;

    // sp: seconds per curve point. `cb` runs once it has landed and is back in its pool.
    static UISuperDice* Get(Vector2 from, Vector2 to, const MsgCallback& cb, float sp);

    std::shared_ptr<gui::GComponent> _Com;
    std::shared_ptr<engine::ParticleNode> _Fx;

    PoolType _PoolType() const override { return PoolType::UISuperDice; }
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
