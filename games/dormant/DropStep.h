#pragma once
#include <cstdint>
#include <memory>

#include "framework/pools/IPool.h"
#include "games/dormant/DropBox.h"
#include "games/dormant/ILaunchStep.h"

class DropBoxUI;

// A box falling to its landing cell, one pixel per millisecond faster at
// every call (so the speed follows the call rate). A controlled drop
// bounces on landing and ends when the bounce does.
class DropStep : public ILaunchStep, public IPool {
public:
    bool _IsCtrlDrop = false;
    uint8_t _BeginTileX = 0, _BeginTileY = 0, _EndTileX = 0, _EndTileY = 0;
    float _Sp = 0;   // pixels per millisecond
    float _PxX = 0;  // landing x
    float _PxY = 0;  // current y
    float _EndY = 0; // landing y
    DropBoxUI* _UI = nullptr;
    StepStatus _Status = StepStatus::BEGIN;
    bool _IsEffect = false;  // the landing is still to be shown

    static DropStep* Get(const DropBox& box, uint8_t endX, uint8_t endY, float sp, bool isCtrlDrop);
    void SetValue(const DropBox& box, uint8_t endX, uint8_t endY, float sp, bool isCtrlDrop);
    void SetUI(DropBoxUI* ui);
    StepStatus Execute(int32_t tick) override;

    PoolType _PoolType() const override { return PoolType::DropStep; }
    void Reset() override;
    void Dispose() override {}
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool v) override { reseted_ = v; }

private:
    bool reseted_ = false;
    // Renewed on every return, so a bounce of an earlier use cannot end this one.
    std::shared_ptr<int> use_ = std::make_shared<int>(0);
};
