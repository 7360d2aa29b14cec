/*
 * Moves one game between its states and mirrors each change into the two static flags. Start, Over
 * and Close act from any state, while Pause needs PLAYER and Play needs STOP, so a broadcast
 * leaves the other games alone.
 */
#include "framework/game/GameCoreBase.h"

#include "framework/bus/Msg.h"
#include "framework/bus/MsgResults.h"

bool GameCoreBase::_InGame = false;
bool GameCoreBase::_InGameShop = false;

void GameCoreBase::_Status(GameCoreStatus value) {
    status = value;
    // STOP, for example, gives _InGame false and _InGameShop true.
    _InGame = value == GameCoreStatus::PLAYER;
    _InGameShop = value == GameCoreStatus::PLAYER || value == GameCoreStatus::STOP;
}

void GameCoreBase::InitMgr() {
    Bind(MsgID::Pause, [this](IMsg* m) { return Pause(m); });
    Bind(MsgID::Play, [this](IMsg* m) { return Play(m); });
}

bool GameCoreBase::OnUpdate(int32_t) { return true; }

IMsgRst* GameCoreBase::Start(IMsg*) {
    _Status(GameCoreStatus::PLAYER);
    Msg::PlaySound("捏泡泡-开始");
    Msg::UmengLog("Enter_Game", _GameTitle());
    return nullptr;
}

IMsgRst* GameCoreBase::Pause(IMsg*) {
    // Every game manager hears the broadcast; only the one playing reacts.
    if (status == GameCoreStatus::PLAYER) {
        // The state changes before the message goes out, so whoever handles OpenPauseWnd already
        // sees STOP and a nested Pause opens no second window.
        _Status(GameCoreStatus::STOP);
        Msg::Send(MsgID::OpenPauseWnd, _Tag());
    }
    return MsgRstInt::One();
}

IMsgRst* GameCoreBase::Play(IMsg*) {
    if (status == GameCoreStatus::STOP) _Status(GameCoreStatus::PLAYER);
    return MsgRstInt::One();
}

IMsgRst* GameCoreBase::Restart(IMsg*) {
    Msg::Send(MsgID::CompleteTask, TaskType::Daily_PlayGame, 1, true);
    return nullptr;
}

IMsgRst* GameCoreBase::Over(IMsg*) {
    _Status(GameCoreStatus::OVER);
    return MsgRstInt::One();
}

IMsgRst* GameCoreBase::Close(IMsg*) {
    _Status(GameCoreStatus::OVER);
    return MsgRstInt::One();
}
