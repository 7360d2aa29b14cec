#pragma once
#include <cstdint>
#include <string>

#include "framework/boot/IMgr.h"
#include "framework/bus/MessagerBase.h"

// Base of every game manager: one game state, the two app-wide "a game is on
// screen" flags, the shared reaction to the broadcast pause and play, and the
// default start, restart, over and close handlers. A subclass that takes a
// tick derives ITime itself and forwards ITime::OnUpdate to OnUpdate here.
class GameCoreBase : public MessagerBase, public IMgr {
public:
    enum class GameCoreStatus : int32_t { NONE = 0, PLAYER = 1, STOP = 2, OVER = 3 };

    GameCoreStatus _Status() const { return status; }
    // Also sets _InGame and _InGameShop: the last manager to change decides them.
    void _Status(GameCoreStatus value);

    // True while the last status set by any game manager is PLAYER.
    static bool _InGame;
    // True while that status is PLAYER or STOP.
    static bool _InGameShop;

    // The game's name in the "Enter_Game" analytics event.
    virtual std::string _GameTitle() const { return "NULL"; }
    // The pause-window kind sent with MsgID::OpenPauseWnd.
    virtual int32_t _Tag() const { return 0; }

    virtual IMsgRst* Close(IMsg* msg);
    // Binds MsgID::Pause and MsgID::Play; subclasses that override call it.
    void InitMgr() override;
    virtual bool OnUpdate(int32_t tick);
    virtual IMsgRst* Over(IMsg* msg);
    virtual IMsgRst* Play(IMsg* msg);
    virtual IMsgRst* Pause(IMsg* msg);
    virtual IMsgRst* Restart(IMsg* msg);
    virtual IMsgRst* Start(IMsg* msg);

    GameCoreStatus status = GameCoreStatus::NONE;
};
