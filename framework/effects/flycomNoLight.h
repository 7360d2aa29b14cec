#pragma once
#include <memory>

#include "framework/bus/MsgCallbackRecords.h"
#include "framework/bus/Vector2.h"
#include "framework/pools/IPool.h"

namespace engine { class ParticleNode; }
namespace gui { class GComponent; }

// A pooled star icon with a sparkling trail that flies a 60-point curve above
// every window and goes back to its pool when it lands.
class flycomNoLight : public IPool {
public:
    std::shared_ptr<gui::GComponent> t;           // "iconfly" of "UtilsPkg", on render layer 8
    std::shared_ptr<engine::ParticleNode> fx;     // "Effect/flareStar" following t at scale 5

    // sp: seconds per path point, so a flight takes 60 * sp seconds.
    flycomNoLight* SetValue(Vector2 start, Vector2 end, float sp, const MsgCallback& cb);

    PoolType _PoolType() const override { return PoolType::flycomNoLight; }
    void Reset() override;
    void Dispose() override;
    bool _Reseted() const override { return _Reseted_; }
    void _Reseted(bool value) override { _Reseted_ = value; }

private:
    void Make();
    bool _Reseted_ = false;
};
