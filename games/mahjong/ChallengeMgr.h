#pragma once
#include <memory>

#include "framework/boot/IMgr.h"
#include "framework/bus/MessagerBase.h"

class ChallengeWnd;

// Opens the daily-challenge calendar and stores the days won.
class ChallengeMgr : public MessagerBase, public IMgr {
public:
    ChallengeMgr();
    ~ChallengeMgr() override;
    std::unique_ptr<ChallengeWnd> _ChallengeWnd;
    void InitMgr() override;
    IMsgRst* _ScreenSwith(IMsg* arg) override;
    IMsgRst* _UpdateTheme(IMsg* arg) override;
};
