#pragma once
#include <memory>

#include "framework/bus/MessagerBase.h"
#include "framework/boot/IMgr.h"

class ResultWnd;

// Opens the mahjong result window, made on first use.
class ResultMgr : public MessagerBase, public IMgr {
public:
    ResultMgr();
    ~ResultMgr() override;
    std::unique_ptr<ResultWnd> _Wnd;
    void InitMgr() override;
};
