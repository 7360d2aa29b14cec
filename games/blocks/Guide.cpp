/*
 * Plays a fixed script of messages, one for each call of Update. StepMessage maps a step number to
 * its message, and Update sends it until the table runs out; whoever receives the messages does
 * the actual work.
 */
#include "games/blocks/Guide.h"

#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"

namespace ELS {

Guide::Guide(Els1010& mgr) : mgr_(mgr) {
    // A missing key reads as 0 and starts the tutorial. One that is broken off midway is not
    // offered again.
    _OnGuide = PlayerPrefsMgr::GetInt(_Key, 0) == 0;
    PlayerPrefsMgr::SetInt(_Key, 1);
}

bool Guide::StepMessage(int32_t step, MsgID& id, int32_t& arg) {
    arg = 0;
    switch (step) {
        case 0: id = MsgID::ElsGuide1; return true;
        case 1: id = MsgID::ElsUnGuide1; arg = 2; return true;
        case 2: id = MsgID::ElsGuide2_2; return true;
        case 3: id = MsgID::ElsUnGuide1; arg = 2; return true;
        case 4: id = MsgID::ElsGuide3; return true;
        case 5: id = MsgID::ElsUnGuide1; arg = 2; return true;
        case 6: id = MsgID::ElsGuideStorage; return true;
        case 7: id = MsgID::ElsUnGuide1; arg = 1; return true;
        case 8: id = MsgID::ElsExitGuide; return true;
        default: return false;
    }
}

void Guide::Update() {
    if (!_OnGuide) return;
    // The step advances before the message goes out, so a handler that calls Update again gets the
    // next step.
    const int32_t step = _Step++;
    MsgID id{};
    int32_t arg = 0;
    // Step 9 is the first past the table, so this code ends the tutorial one call after
    // ElsExitGuide was sent.
    if (!StepMessage(step, id, arg)) {
        _OnGuide = false;
        return;
    }
    if (id == MsgID::ElsUnGuide1)
        Msg::Send(id, arg);
    else
        Msg::Send(id);
}

}  // namespace ELS
