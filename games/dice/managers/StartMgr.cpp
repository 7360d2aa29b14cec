/*
 * Opens the start effect window when DiceStartEffectWnd arrives, ignoring the message's contents
 * and returning no result record.
 */
#include "games/dice/managers/StartMgr.h"

#include "games/dice/windows/StartEffectWnd.h"

namespace Dice {

StartMgr::StartMgr() = default;
StartMgr::~StartMgr() = default;

void StartMgr::InitMgr() {
    Bind(MsgID::DiceStartEffectWnd, [this](IMsg*) -> IMsgRst* {
        if (!_StartEffect) _StartEffect = std::make_unique<StartEffectWnd>();
        _StartEffect->Open();
        return nullptr;
    });
}

}  // namespace Dice
