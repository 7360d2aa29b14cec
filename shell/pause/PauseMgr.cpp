/*
 * Turns the integer of a pause request into one of five windows and opens it, building the window
 * on its first request and reopening the same object afterwards. A record of another type, or an
 * unknown number, is logged and opens nothing. The handler returns null whether or not a window
 * opened.
 */
#include "shell/pause/PauseMgr.h"

#include <string>

#include "engine/Log.h"
#include "framework/bus/MsgRecords.h"
#include "shell/pause/ElsPauseWnd.h"
#include "shell/pause/LaunchPauseWnd.h"
#include "shell/pause/MajongPauseWnd.h"
#include "shell/pause/PtPauseWnd.h"
#include "shell/pause/WaterPauseWnd.h"

PauseMgr::PauseMgr() = default;
PauseMgr::~PauseMgr() = default;

void PauseMgr::InitMgr() {
    Bind(MsgID::OpenPauseWnd, [this](IMsg* m) { return OpenPauseWnd(m); });
}

namespace {
// Takes the field by reference so the new window stays in the manager: two requests of kind 1
// build one ElsPauseWnd and open it twice.
template <class T>
void open(std::unique_ptr<T>& wnd) {
    if (!wnd) wnd = std::make_unique<T>();
    wnd->Open();
}
}  // namespace

IMsgRst* PauseMgr::OpenPauseWnd(IMsg* msg) {
    auto* kind = dynamic_cast<MsgInt*>(msg);
    if (!kind) {
        engine::Log::Error("PauseMgr: OpenPauseWnd needs an integer record (the pause kind)");
        return nullptr;
    }
    switch (kind->_Value) {
        case 0: open(_WaterPause); break;
        case 1: open(_ElsPauseUI); break;
        case 2: open(_LaunchPause); break;
        case 3: open(_PtPauseWnd); break;
        case 4: open(_MahJongPauseWnd); break;
        default:
            engine::Log::Warning("PauseMgr: no pause window of kind " + std::to_string(kind->_Value));
            break;
    }
    return nullptr;
}
