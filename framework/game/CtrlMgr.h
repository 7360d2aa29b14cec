#pragma once
#include <cstdint>
#include <functional>
#include <string>

class BaseStepMgr;

// The per-game controller hook that the main window ticks and the dormant
// level-pack mode's pause and bottom windows call.
class CtrlMgr {
public:
    enum class GameTypeStatus : int32_t { None = 0, Begin = 1, Init = 2, Update = 3, EndShow = 4, EndUpdate = 5, End = 6 };

    virtual ~CtrlMgr() = default;

    GameTypeStatus _Status = GameTypeStatus::None;
    // The level-pack progression; no controller in this system sets it.
    BaseStepMgr* _StepMgr() const { return stepMgr_; }

    // Sets the level-pack bottom bar's title (the empty text without a progression).
    virtual void SetLvID(int32_t _LvNum);
    virtual void Update() = 0;
    // SetLvID with the progression's current level, 0 without one.
    void ReStart();
    // Back to None; closes the level-pack bottom bar.
    void Close();

    // The level-pack bottom bar registers these; without it they do nothing.
    static std::function<void(const std::string&)> BarTitleHook;
    static std::function<void()> BarCloseHook;
    // The progression's title and current level; the level-pack mode registers them.
    static std::function<std::string(BaseStepMgr*, int32_t)> StepTitleHook;
    static std::function<int32_t(BaseStepMgr*)> StepLevelHook;

protected:
    BaseStepMgr* stepMgr_ = nullptr;
};
