#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/bus/Vector2.h"
#include "framework/pools/IPool.h"

namespace Morrowfen { class TimeEvent; }
namespace gui {
class GComponent;
class Transition;
}  // namespace gui

// A small rocket that flies along a curve to a point and bursts there.
class UIRocket : public IPool {
public:
    static constexpr int32_t kPoints = 20;
    // Design pixels per millisecond.
    static constexpr float kSpeed = 0.5f;

    UIRocket();
    ~UIRocket() override;

    static UIRocket* Get();

    std::shared_ptr<gui::GComponent> _Com;
    std::shared_ptr<gui::Transition> _Tran;
    std::vector<Vector2> _Points;
    size_t _Index = 0;

    // Shown on the UI root at `from`; flies to `to` (screen points), bursts
    // there, goes back to its pool, then runs `cb`.
    void Tween(Vector2 from, Vector2 to, std::function<void()> cb);
    // Where it is now (screen point).
    Vector2 _Pos() const { return pos_; }

    PoolType _PoolType() const override { return PoolType::UIRocket; }
    void Reset() override;
    void Dispose() override;
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool value) override { reseted_ = value; }

private:
    void Build();
    void Step();
    void Place();
    uint32_t gen_ = 0;
    bool reseted_ = false;
    uint32_t lease_ = 0;
    Vector2 pos_{};
    Vector2 to_{};
    double last_ = 0;
    std::function<void()> cb_;
    std::shared_ptr<Morrowfen::TimeEvent> timer_;
};
