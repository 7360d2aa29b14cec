#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/pools/IPool.h"

struct DiceInfo;
namespace Morrowfen { class TimeEvent; }
namespace gui { class GComponent; }

// A copy of the piece thrown off the screen when it is swapped for another.
class UIShuffle : public IPool {
public:
    UIShuffle();
    ~UIShuffle() override;

    static UIShuffle* Get(const DiceInfo& info);

    std::shared_ptr<gui::GComponent> _Com;

    // Shown at (x, y) and thrown; `cb` runs once it has left the screen.
    void Tween(float x, float y, const std::function<void()>& cb);

    PoolType _PoolType() const override { return PoolType::UIShuffle; }
    void Reset() override;
    void Dispose() override;
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool value) override { reseted_ = value; }

private:
    // Makes the component anew (the window's component was rebuilt since).
    void Build();
    uint32_t gen_ = 0;
    void Step();
    bool reseted_ = false;
    bool single_ = true;
    uint32_t lease_ = 0;
    int32_t wait_ = 0;
    float speed_ = 0;
    std::function<void()> cb_;
    std::shared_ptr<Morrowfen::TimeEvent> timer_;
};
