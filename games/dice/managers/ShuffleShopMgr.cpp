/*
 * Turns an OpenShuffleShop message into an opened shop window that carries the record's first int
 * and callback.
 */
#include "games/dice/managers/ShuffleShopMgr.h"

#include "engine/Log.h"
#include "framework/bus/MsgCallbackRecords.h"
#include "games/dice/windows/ShuffleShopWnd.h"

namespace Dice {

ShuffleShopMgr::ShuffleShopMgr() = default;
ShuffleShopMgr::~ShuffleShopMgr() = default;

void ShuffleShopMgr::InitMgr() {
    Bind(MsgID::OpenShuffleShop, [this](IMsg* m) -> IMsgRst* {
        auto* r = dynamic_cast<MsgInt2Cb*>(m);
        // A null or differently typed message makes the cast null, and the handler returns before
        // a window is built.
        if (!r) {
            engine::Log::Error("ShuffleShopMgr: OpenShuffleShop needs a MsgInt2Cb record");
            return nullptr;
        }
        if (!_Wnd) _Wnd = std::make_unique<ShuffleShopWnd>();
        _Wnd->SetValue(r->_Value1, r->_Cb);
        _Wnd->Open();
        return nullptr;
    });
}

}  // namespace Dice
