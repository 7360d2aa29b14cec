/*
 * Answers CloseWater by opening the main window, unless another messager binds the same message.
 * The check runs at each request, so a manager that binds later takes over without any change
 * here.
 */
#include "shell/pause/WaterHomeStandIn.h"

#include "framework/bus/MessageCenter.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgResults.h"

WaterHomeStandIn::WaterHomeStandIn() {
    Bind(MsgID::CloseWater, [this](IMsg*) -> IMsgRst* {
        if (OtherBinder()) return nullptr;
        Msg::Send(MsgID::OpenMain);
        return MsgRstInt::One();
    });
}

bool WaterHomeStandIn::OtherBinder() const {
    if (!MessageCenter::_Inst) return false;
    for (IMessager* m : MessageCenter::_Inst->_Msgr) {
        const MsgHandler* h = nullptr;
        // Skips itself, since its own binding would otherwise count, and ignores an empty handler.
        if (m && m != this && m->TryValue(static_cast<uint16_t>(MsgID::CloseWater), h) && h && *h) return true;
    }
    return false;
}
