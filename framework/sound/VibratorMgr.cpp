/*
 * Passes vibration requests from the message bus to a replaceable platform call while the stored
 * switch is on.
 */
#include "framework/sound/VibratorMgr.h"

#include "engine/Log.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/save/PlayerPrefsMgr.h"

VibratorMgr::VibratorMgr() = default;

// The function-local static is built on first use, so SetPlatform works before a manager exists.
VibratorMgr::Vibrate& VibratorMgr::platform() {
    static Vibrate v;
    return v;
}

void VibratorMgr::SetPlatform(Vibrate v) { platform() = std::move(v); }

void VibratorMgr::InitMgr() {
    // Any stored value other than 1 counts as off; a missing key counts as on.
    _OpenVibrator = PlayerPrefsMgr::GetInt("OpenVibrator", 1) == 1;

    Bind(MsgID::SetVibrator, [this](IMsg* msg) -> IMsgRst* {
        auto* m = dynamic_cast<MsgInt2*>(msg);
        if (!m) {
            engine::Log::Error("VibratorMgr: SetVibrator needs a MsgInt2 record");
        } else if (_OpenVibrator && platform()) {
            platform()(m->_Value1, m->_Value2);
        }
        // The answer is 1 even when the switch is off, no platform call is set or the record is
        // wrong.
        return MsgRstInt::One();
    });
    Bind(MsgID::OpenVibrator, [this](IMsg* msg) -> IMsgRst* {
        if (auto* m = dynamic_cast<MsgInt*>(msg)) {
            _OpenVibrator = m->_Value == 1;
            // The raw number is stored: a 2 means off now and again after a restart.
            PlayerPrefsMgr::SetInt("OpenVibrator", m->_Value);
        } else {
            engine::Log::Error("VibratorMgr: OpenVibrator needs a MsgInt record");
        }
        return MsgRstInt::One();
    });
    Bind(MsgID::VibratorStatus, [this](IMsg*) -> IMsgRst* { return MsgRstInt::Get(_OpenVibrator ? 1 : 0); });
}
