/*
 * Answers the bus requests around the rating prompt: opening it, going to the store page, and
 * telling whether that has been done. InitMgr loads the saved flag and binds the handlers, so it
 * must run first. Once the flag is set, both the play-time count and the timed prompt stop.
 */
#include "shell/misc/GoodMgr.h"

#include <limits>

#include "engine/Log.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "services/platform/ISDKUtils.h"
#include "services/platform/SDKUtils.h"
#include "shell/misc/GoodWnd.h"

namespace {
const char* const kOpenedStoreKey = "_OpenedStore";
// Play time after which any rate request opens the prompt.
constexpr int32_t kPromptAfterMs = 360000;
}  // namespace

GoodMgr::GoodMgr() = default;
GoodMgr::~GoodMgr() = default;

void GoodMgr::InitMgr() {
    _OpenedStore = PlayerPrefsMgr::GetInt(kOpenedStoreKey, 0) == 1;
    Bind(MsgID::OpenGoodWnd, [this](IMsg* m) -> IMsgRst* {
        auto* v = dynamic_cast<MsgInt*>(m);
        if (!v) engine::Log::Warning("GoodMgr: a rate request without a value opens only after enough play");
        // A value of 1 opens the prompt even after rating. Other requests need strictly more than
        // the limit: 360000 ms is refused, 360016 passes.
        if ((v && v->_Value == 1) || (_Timeing > kPromptAfterMs && !_OpenedStore)) {
            if (!_UI) _UI = std::make_unique<GoodWnd>();
            _UI->Open();
        }
        return MsgRstInt::One();
    });
    Bind(MsgID::SendGood, [this](IMsg*) -> IMsgRst* {
        // The flag works at once in this run; the saved copy below carries it to the next.
        _OpenedStore = true;
        if (ISDKUtils* sdk = SDKUtils::inst()) sdk->JumpAppStore();
        else engine::Log::Error("GoodMgr: no platform glue, the store page is not opened");
        PlayerPrefsMgr::SetInt(kOpenedStoreKey, 1);
        return MsgRstInt::One();
    });
    Bind(MsgID::CanReview, [this](IMsg*) -> IMsgRst* { return MsgRstBool::Get(_OpenedStore); });
}

bool GoodMgr::OnUpdate(int32_t tick) {
    // Stops at the cap rather than wrapping negative on a very long run.
    if (!_OpenedStore && tick > 0)
        _Timeing = tick > std::numeric_limits<int32_t>::max() - _Timeing ? std::numeric_limits<int32_t>::max()
                                                                         : _Timeing + tick;
    return false;
}
