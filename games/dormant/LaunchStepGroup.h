#pragma once
#include <cstddef>
#include <deque>
#include <vector>

#include "framework/pools/IPool.h"
#include "games/dormant/ILaunchStep.h"
#include "games/dormant/LaunchStatus.h"

// Steps that run together. Removals asked for while the list is walked are
// queued and applied by TrueRemove, so the walk never sees the list change.
class LaunchStepGroup : public IPool {
public:
    LaunchStatus _Status = LaunchStatus::Begin;
    std::vector<ILaunchStep*> _Steps;
    std::deque<ILaunchStep*> _RemoveQueues;

    static LaunchStepGroup* Get();
    void Add(ILaunchStep* step) { _Steps.push_back(step); }
    ILaunchStep* operator[](size_t i) const { return i < _Steps.size() ? _Steps[i] : nullptr; }
    int32_t _Count() const { return static_cast<int32_t>(_Steps.size()); }
    void LockStep() { _Status = LaunchStatus::Update; }
    void UnLockStep() { _Status = LaunchStatus::End; }
    void Remove(ILaunchStep* step) { _RemoveQueues.push_back(step); }
    void TrueRemove();

    PoolType _PoolType() const override { return PoolType::LaunchStepGroup; }
    void Reset() override;
    void Dispose() override {}
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool v) override { reseted_ = v; }

private:
    bool reseted_ = false;
};
