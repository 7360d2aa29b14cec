#pragma once
#include <memory>

#include "framework/boot/IMgr.h"
#include "framework/bus/MessagerBase.h"

class WaterPauseWnd;
class ElsPauseWnd;
class LaunchPauseWnd;
class PtPauseWnd;
class MajongPauseWnd;

// Opens the pause window of a kind (MsgID::OpenPauseWnd); each kind's window
// is made on its first request and kept for the run.
class PauseMgr : public MessagerBase, public IMgr {
public:
    PauseMgr();
    ~PauseMgr() override;

    void InitMgr() override;

    std::unique_ptr<WaterPauseWnd> _WaterPause;
    std::unique_ptr<ElsPauseWnd> _ElsPauseUI;
    std::unique_ptr<LaunchPauseWnd> _LaunchPause;
    std::unique_ptr<PtPauseWnd> _PtPauseWnd;
    std::unique_ptr<MajongPauseWnd> _MahJongPauseWnd;

private:
    IMsgRst* OpenPauseWnd(IMsg* msg);
};
