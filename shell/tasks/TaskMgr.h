#pragma once
#include <cstdint>
#include <memory>

#include "framework/boot/IMgr.h"
#include "framework/boot/ITime.h"
#include "framework/bus/MessagerBase.h"

class TaskDataMgr;
class TaskWnd;

// The shell's goals: takes every progress report, keeps the list saved,
// sends the claimable count once a second and opens the task window.
class TaskMgr : public MessagerBase, public IMgr, public ITime {
public:
    TaskMgr();
    ~TaskMgr() override;

    void InitMgr() override;
    bool OnUpdate(int32_t tick) override;

    std::unique_ptr<TaskDataMgr> _DataMgr;
    std::unique_ptr<TaskWnd> _TaskWnd;
    int32_t _MinuteTime = 0;
    int32_t _MsTime = 0;

private:
    IMsgRst* CompleteTask(IMsg* msg);
    IMsgRst* OpenTaskWnd(IMsg* msg);
};
