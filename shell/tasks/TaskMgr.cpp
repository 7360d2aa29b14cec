/*
 * Connects the task list to the message bus, the clock and the task window. InitMgr builds the
 * list and counts this start's login before it binds the handlers, which rely on that list. Later
 * reports arrive through CompleteTask, while OnUpdate adds play time and runs the once-a-second
 * work.
 */
#include "shell/tasks/TaskMgr.h"

#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgGameRecords.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "shell/tasks/TaskData.h"
#include "shell/tasks/TaskDataMgr.h"
#include "shell/tasks/TaskWnd.h"

TaskMgr::TaskMgr() = default;
// Defined here because the header only declares the types its unique_ptr members must delete.
TaskMgr::~TaskMgr() = default;

void TaskMgr::InitMgr() {
    _DataMgr = std::make_unique<TaskDataMgr>();
    // Before the bindings below (and the achievements' later ones): what
    // these first reports send on is heard by no one.
    _DataMgr->CompleteTask(TaskType::Daily_Login, 1, true);
    _DataMgr->LoginCount();

    Bind(MsgID::CompleteTask, [this](IMsg* m) { return CompleteTask(m); });
    Bind(MsgID::OpenTaskWnd, [this](IMsg* m) { return OpenTaskWnd(m); });
    Bind(MsgID::TaskList, [this](IMsg*) -> IMsgRst* { return MsgRstListTaskData::Get(_DataMgr->List()); });
    Bind(MsgID::GetTaskRed, [this](IMsg*) -> IMsgRst* { return MsgRstInt::Get(_DataMgr->_RedNum); });
}

bool TaskMgr::OnUpdate(int32_t tick) {
    if (!_DataMgr) return false;
    _MinuteTime += tick;
    if (_MinuteTime > 59999) {
        // Whole minutes are reported and the rest is kept: 125000 ms give 2 minutes and leave
        // 5000.
        int32_t minutes = _MinuteTime / 60000;
        _MinuteTime %= 60000;
        _DataMgr->CompleteTask(TaskType::LJ_Time, minutes, true);
    }
    _MsTime += tick;
    if (_MsTime > 1000) {
        // Takes off one second only, so a tick of 2500 ms leaves 1500 and the next update runs the
        // work again.
        _MsTime -= 1000;
        _DataMgr->OnSecond();
        Msg::Send(MsgID::TaskRed, _DataMgr->_RedNum);
    }
    return true;
}

IMsgRst* TaskMgr::CompleteTask(IMsg* msg) {
    if (auto* m = dynamic_cast<MsgTaskType*>(msg))
        _DataMgr->CompleteTask(m->_Value, m->_Value2, m->_IsAdd);
    else if (auto* b = dynamic_cast<MsgTaskTypeBig*>(msg))
        _DataMgr->CompleteTask(b->_Value, b->_Value2);
    else
        engine::Log::Error("TaskMgr: CompleteTask needs a task-type record");
    if (_TaskWnd && _TaskWnd->_Exist()) _TaskWnd->RefashList();
    return MsgRstInt::Zero();
}

IMsgRst* TaskMgr::OpenTaskWnd(IMsg* msg) {
    if (!_TaskWnd) _TaskWnd = std::make_unique<TaskWnd>();
    _TaskWnd->Open();
    auto* m = dynamic_cast<MsgInt*>(msg);
    // The window object is reused, so the flag is set on each opening and none lingers from the
    // last one.
    _TaskWnd->_NotContinuePlay = m && m->_Value == 1;
    _TaskWnd->_TaskMgr = _DataMgr.get();
    _TaskWnd->RefashList();
    return MsgRstInt::One();
}
