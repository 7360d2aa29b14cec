#pragma once
#include <cstdint>
#include <memory>

#include "framework/bus/MsgCallbackRecords.h"
#include "framework/bus/Vector2.h"
#include "framework/pools/IPool.h"

namespace gui { class GComponent; }

// An experience gem that waits, then darts to its target.
class UIExpFly : public IPool {
public:
    UIExpFly();
    ~UIExpFly() override;

    // Shown at `from`; after `wait` seconds it moves to `to`. `cb` runs once it
    // has arrived and is back in its pool.
    static UIExpFly* Get(Vector2 from, Vector2 to, float wait, const MsgCallback& cb);

    std::shared_ptr<gui::GComponent> _Com;

    PoolType _PoolType() const override { return PoolType::UIExpFly; }
    void Reset() override;
    void Dispose() override;
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool value) override { reseted_ = value; }

private:
    // Made on the first flight, and again once the window's package was rebuilt.
    void Make();
    void Fly(Vector2 from, Vector2 to, float wait, const MsgCallback& cb);
    uint32_t gen_ = 0;
    bool reseted_ = false;
    uint32_t lease_ = 0;
};
