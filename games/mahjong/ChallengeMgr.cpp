/*
 * Answers the bus messages of the daily challenges: one opens the window, made at the first
 * request, the other stores a day's stars. A screen switch closes the window and a theme change
 * restyles it, and both are then passed on to the base class.
 */
#include "games/mahjong/ChallengeMgr.h"

#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "games/mahjong/ChallengeData.h"
#include "games/mahjong/ChallengeWnd.h"

ChallengeMgr::ChallengeMgr() = default;
ChallengeMgr::~ChallengeMgr() = default;

void ChallengeMgr::InitMgr() {
    Bind(MsgID::Challenge, [this](IMsg* m) -> IMsgRst* {
        auto* i = dynamic_cast<MsgInt*>(m);
        if (!_ChallengeWnd) _ChallengeWnd = std::make_unique<ChallengeWnd>();
        _ChallengeWnd->Open();
        _ChallengeWnd->SetFrom(i ? i->_Value : 0);
        return MsgRstInt::Get(1);
    });
    Bind(MsgID::DailyUpdate, [this](IMsg* m) -> IMsgRst* {
        auto* r = dynamic_cast<MsgInt2*>(m);
        if (!r) return nullptr;
        const int32_t old = ChallengeData::SetStar(r->_Value1, r->_Value2);
        // Only a day that had no stars before is passed to the open window; a rise from 1 to 3 is
        // just stored.
        if (old == 0 && _ChallengeWnd && _ChallengeWnd->_Exist()) _ChallengeWnd->DailyUpdate(r->_Value1);
        return nullptr;
    });
}

IMsgRst* ChallengeMgr::_ScreenSwith(IMsg* arg) {
    if (_ChallengeWnd) _ChallengeWnd->Close();
    return MessagerBase::_ScreenSwith(arg);
}

IMsgRst* ChallengeMgr::_UpdateTheme(IMsg* arg) {
    if (_ChallengeWnd) _ChallengeWnd->SetTheme(false);
    return MessagerBase::_UpdateTheme(arg);
}
