/*
 * Answers the bus messages that open the main and exit windows and set the task badge. Each window
 * is made on its first request and reused later. All three handlers answer 1, even when a badge
 * count is ignored.
 */
#include "shell/main/MainLogic.h"

#include "engine/Log.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "shell/main/MainWnd.h"
#include "shell/misc/ExitWnd.h"

// Defined here because deleting the windows through unique_ptr needs their full types.
MainLogic::MainLogic() = default;
MainLogic::~MainLogic() = default;

void MainLogic::InitMgr() {
    Bind(MsgID::OpenMain, [this](IMsg*) -> IMsgRst* {
        if (!_Wnd) _Wnd = std::make_unique<MainWnd>();
        _Wnd->Open();
        return MsgRstInt::One();
    });
    Bind(MsgID::OpenExitWnd, [this](IMsg*) -> IMsgRst* {
        if (!_ExitWnd) _ExitWnd = std::make_unique<ExitWnd>();
        _ExitWnd->Open();
        return MsgRstInt::One();
    });
    Bind(MsgID::TaskRed, [this](IMsg* m) -> IMsgRst* {
        auto* count = dynamic_cast<MsgInt*>(m);
        if (!count) engine::Log::Error("MainLogic: TaskRed needs a MsgInt record (the count); ignored");
        if (count && _Wnd && _Wnd->_Exist()) {
            if (_Wnd->_Redstatus) _Wnd->_Redstatus->SetSelectedIndex(count->_Value > 0 ? 1 : 0);
            // A count of 0 only switches the badge's page; the old number stays in the title.
            if (count->_Value > 0 && _Wnd->_TaskBtn) _Wnd->_TaskBtn->SetTitle(std::to_string(count->_Value));
        }
        return MsgRstInt::One();
    });
}
