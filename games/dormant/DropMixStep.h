#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/pools/IPool.h"
#include "framework/util/BigData.h"
#include "games/dormant/DropMixDir.h"
#include "games/dormant/ILaunchStep.h"

class DropBoxUI;

// One box merging into another: the merged box slides in with a colour
// blend, the staying box pulses to its new value. Ends when the pulse does.
class DropMixStep : public ILaunchStep, public IPool {
public:
    int32_t _X = 0, _Y = 0;
    DropMixDir _Dir = DropMixDir::NONE;
    BigData _StartScore, _EndScore;
    DropBoxUI* _UI = nullptr;  // the box that stays
    StepStatus _Status = StepStatus::BEGIN;

    static DropMixStep* Get(int32_t x, int32_t y, DropMixDir dir, const BigData& start, const BigData& end);
    void SetValue(int32_t x, int32_t y, DropMixDir dir, const BigData& start, const BigData& end);
    void SetUI(DropBoxUI* ui) { _UI = ui; }
    StepStatus Execute(int32_t tick) override;
    // The merge animation of `merged` into the staying box.
    void Mix(DropBoxUI* merged);
    std::string ToString() const;

    PoolType _PoolType() const override { return PoolType::DropMixStep; }
    void Reset() override;
    void Dispose() override {}
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool v) override { reseted_ = v; }

private:
    bool reseted_ = false;
    std::shared_ptr<int> use_ = std::make_shared<int>(0);
};
