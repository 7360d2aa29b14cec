/*
 * Opens the tool window on request; the destructor is defaulted here because unique_ptr needs the
 * complete GameToolWnd to delete it.
 */
#include "games/dice/managers/GameToolMgr.h"

#include "games/dice/windows/GameToolWnd.h"

namespace Dice {

GameToolMgr::GameToolMgr() = default;
GameToolMgr::~GameToolMgr() = default;

void GameToolMgr::InitMgr() {
    Bind(MsgID::OpenDiceTool, [this](IMsg*) -> IMsgRst* {
        if (!_Wnd) _Wnd = std::make_unique<GameToolWnd>();
        _Wnd->Open();
        return nullptr;
    });
}

}  // namespace Dice
