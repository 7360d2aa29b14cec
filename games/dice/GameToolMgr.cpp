/*
 * Answers the open message by building the tool window on the first request and opening that same
 * instance on later ones.
 */
#include "games/dice/GameToolMgr.h"

#include "games/dice/GameToolWnd.h"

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
