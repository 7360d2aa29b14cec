#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/bus/Vector2.h"
#include "framework/pools/IPool.h"
#include "games/dice/model/SUPER_DICE.h"

namespace Morrowfen { class TimeEvent; }
namespace gui {
class Controller;
class GButton;
class GComponent;
class Transition;
}  // namespace gui

// The view of one die on the board. The board's values live in the model;
// this shows them and plays the die's ways of leaving the board.
class UIDice : public IPool {
public:
    UIDice();
    ~UIDice() override;

    // Takes a die from its pool.
    static UIDice* Get();

    std::shared_ptr<gui::GComponent> _Com;
    int32_t _ID = -1;
    Dice::SUPER_DICE _SUPER_TYPE = Dice::SUPER_DICE::NONE;
    bool _Match = false;
    float _DropTime = 0;
    int32_t _X = 0;
    int32_t _Y = 0;
    int32_t _Key = -1;
    std::shared_ptr<gui::GButton> _RightUp;
    std::shared_ptr<gui::Controller> _Control;
    std::shared_ptr<gui::GComponent> _Mask;
    std::shared_ptr<gui::Transition> _MaskTran;
    std::shared_ptr<gui::Transition> _MergeTran;
    std::shared_ptr<gui::Transition> _ShakeTran;
    bool _RemoveKey = true;
    // The fall-off of a revive: a 16 ms clock timer, the sideways and upward
    // start speeds, the current vertical speed, gravity, the step in seconds,
    // the side (1 right, -1 left), the wait before the fall, and whether the
    // spin has ended (only then may it go back to its pool).
    std::shared_ptr<Morrowfen::TimeEvent> _Timer;
    int32_t _SpeedX = 30;
    int32_t _SpeedY = -200;
    int32_t _CurSp = 0;
    int32_t _G = 20;
    float _Time = 0.16f;
    int32_t _RL = 1;
    int32_t _Tick = 0;
    bool _CanReset = false;

    // Screen position (design pixels) of the die's centre, and of its top.
    Vector2 _Pos() const;
    Vector2 _Top() const;
    static Vector2 _Zero() { return {70, 68}; }

    // Shows a value and mark on a cell; `dropTime` is the model's stamp.
    void SetValue(int32_t key, int32_t value, Dice::SUPER_DICE mark, float dropTime);
    void SetMask(bool on);
    void SetChildIndex(const std::shared_ptr<gui::GComponent>& parent);

    // Flies into the merge target (a point in the dice root) while fading, then back to its pool.
    void Merge(Vector2 target);
    // The target's pop and a flying copy of `value` to the collect bar, after `delay` s.
    void MergePlay(int32_t value, float delay);
    // The merged 7: hidden, glow burst, the fireworks 3 s later, then back to its pool.
    void MaxEffect();
    // A die caught in an explosion: shakes, bursts in its colour, back to its pool; `done` runs then.
    void MaxBoom(const std::function<void()>& done);
    // Falls off the board from the top of the dice root: three pulses and a
    // spin, a short wait, then up and away under gravity; back to its pool once
    // it is off the screen and the spin has ended.
    void Delete();
    // A rocket flies from `start` (screen point) to the die, which leaves the
    // board at once and bursts in its colour when the rocket arrives.
    void Boom(Vector2 start);
    // After `delay` s: hidden, a flying copy of its value goes to the collect
    // bar (with the collect sound on its second leg when `sound`), back to its pool.
    void Recycle(float delay, bool sound);
    // Caught by a bomb: a burst in its colour (values up to 7), back to its pool.
    void BoomHorizontal();
    // The cross bomb itself: a bomb burst at its place, back to its pool.
    void BoomXY();

    PoolType _PoolType() const override { return PoolType::UIDice; }
    void Reset() override;
    void Dispose() override;
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool value) override { reseted_ = value; }

private:
    // Makes the component anew (the window's component was rebuilt since).
    void Build();
    uint32_t gen_ = 0;
    void BackToPool();
    void FallStep();
    bool reseted_ = false;
    uint32_t lease_ = 0;
};
