/*
 * Connects the dice game to the message bus. Construction registers the view creators, InitMgr
 * publishes the game through GameCenter and binds the messages, and Start loads the stored numbers
 * and opens the window. Most handlers only forward to the window or one of its parts and do
 * nothing while there is no window. The stored numbers are read once, by whichever comes first,
 * opening the game or asking for its best score.
 */
#include "games/dice/managers/DiceMgr.h"

#include "engine/Log.h"
#include "framework/bus/IMsg.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/pools/PoolsMgr.h"
#include "games/dice/play/DiceCollect.h"
#include "games/dice/play/DiceDragDrop.h"
#include "games/dice/play/DiceFactory.h"
#include "games/dice/play/DiceStore.h"
#include "games/dice/play/DiceUI.h"
#include "games/dice/play/GameCenter.h"
#include "games/dice/play/GlobalData.h"
#include "games/dice/play/GuideManager.h"
#include "games/dice/play/StaticTool.h"
#include "games/dice/views/DiceBoomEffectLight.h"
#include "games/dice/views/DiceEffect.h"
#include "games/dice/views/FlareColor.h"
#include "games/dice/views/RocketEffect.h"
#include "games/dice/views/SimpleUIDice.h"
#include "games/dice/views/UIDice.h"
#include "games/dice/views/UIDiceInfo.h"
#include "games/dice/views/UIExpFly.h"
#include "games/dice/views/UIGameTool.h"
#include "games/dice/views/UIRocket.h"
#include "games/dice/views/UIShuffle.h"
#include "games/dice/views/UIStarFly.h"
#include "games/dice/views/UISuperDice.h"
#include "games/dice/windows/DiceMain.h"
#include "gui/GComponent.h"

namespace Dice {

DiceMgr::DiceMgr() { RegisterPools(); }

DiceMgr::~DiceMgr() {
    // The window goes first, while the game it was built on is still alive and published.
    _Main.reset();
    // Only this manager's own game is withdrawn; if GameCenter already points at another game,
    // that one keeps running. Abort comes before the pointer is cleared.
    if (GameCenter::_Game == &_Game) {
        GameCenter::Abort();
        GameCenter::_Game = nullptr;
    }
    // These are statics that outlive the manager, so a later one in the same process would
    // otherwise start with this one's locks and guide state.
    GlobalData::ResetLocks();
    StaticTool::_IsGuideB = false;
    GuideManager::Clear();
}

// Stores creators only; no view is built until one is called. The lambdas capture nothing, so they
// do not depend on this manager's lifetime.
void DiceMgr::RegisterPools() {
    PoolsMgr::RegisterCreator(PoolType::UIDice, [] { return static_cast<IPool*>(new UIDice()); });
    PoolsMgr::RegisterCreator(PoolType::DiceEffect, [] { return static_cast<IPool*>(new DiceEffect()); });
    PoolsMgr::RegisterCreator(PoolType::DiceBoomEffectLight, [] { return static_cast<IPool*>(new DiceBoomEffectLight()); });
    PoolsMgr::RegisterCreator(PoolType::FlareColor, [] { return static_cast<IPool*>(new FlareColor()); });
    PoolsMgr::RegisterCreator(PoolType::UIDiceInfo, [] { return static_cast<IPool*>(new UIDiceInfo()); });
    PoolsMgr::RegisterCreator(PoolType::UIShuffle, [] { return static_cast<IPool*>(new UIShuffle()); });
    PoolsMgr::RegisterCreator(PoolType::SimpleUIDice, [] { return static_cast<IPool*>(new SimpleUIDice()); });
    PoolsMgr::RegisterCreator(PoolType::UISuperDice, [] { return static_cast<IPool*>(new UISuperDice()); });
    PoolsMgr::RegisterCreator(PoolType::UIStarFly, [] { return static_cast<IPool*>(new UIStarFly()); });
    PoolsMgr::RegisterCreator(PoolType::UIExpFly, [] { return static_cast<IPool*>(new UIExpFly()); });
    PoolsMgr::RegisterCreator(PoolType::UIGameTool, [] { return static_cast<IPool*>(new UIGameTool()); });
    PoolsMgr::RegisterCreator(PoolType::RocketEffect, [] { return static_cast<IPool*>(new RocketEffect()); });
    PoolsMgr::RegisterCreator(PoolType::UIRocket, [] { return static_cast<IPool*>(new UIRocket()); });
}

void DiceMgr::InitMgr() {
    // Published before any handler is bound, so no message handled here finds GameCenter without a
    // game.
    GameCenter::_Game = &_Game;
    InitSubMgr();
    GameCoreBase::InitMgr();
}

void DiceMgr::InitSubMgr() {
    // Gives null both before the window is first made and while it does not exist on screen, so
    // each handler needs a single test. It is looked up on every message because the window is
    // made later than these bindings.
    auto window = [this]() -> DiceMain* { return _Main && _Main->_Exist() ? _Main.get() : nullptr; };
    Bind(MsgID::OpenDiceWnd, [this](IMsg* m) -> IMsgRst* { return Start(m); });
    Bind(MsgID::DiceFreeShuffle, [window](IMsg*) -> IMsgRst* {
        if (auto* w = window(); w && w->_Factory) w->_Factory->FreeShuffle();
        return nullptr;
    });
    // The window's own Start runs before the base Restart, whose result is the reply. Without a
    // window only the base part runs.
    Bind(MsgID::DiceRestart, [this, window](IMsg* m) -> IMsgRst* {
        if (auto* w = window()) w->Start();
        return Restart(m);
    });
    Bind(MsgID::DiceDaily, [window](IMsg*) -> IMsgRst* {
        if (auto* w = window()) w->Daily();
        return nullptr;
    });
    Bind(MsgID::DiceRefresh, [window](IMsg*) -> IMsgRst* {
        if (auto* w = window()) w->Reftesh();
        return nullptr;
    });
    // The two parts are tested separately, so a missing one does not keep the other from
    // refreshing.
    Bind(MsgID::DiceRefreshScore, [window](IMsg*) -> IMsgRst* {
        if (auto* w = window(); w && w->_DiceUI) w->_DiceUI->Refresh();
        if (auto* w = window(); w && w->_DiceCollect) w->_DiceCollect->Refresh();
        return nullptr;
    });
    Bind(MsgID::DiceRefreshSuper, [](IMsg*) -> IMsgRst* { return nullptr; });
    Bind(MsgID::DiceDropError, [window](IMsg*) -> IMsgRst* {
        if (auto* w = window(); w && w->_DragDrop) w->_DragDrop->DropError();
        return nullptr;
    });
    // OpenMain is sent before Over, so the handler bound below has already taken the game out of
    // play or pause when Over runs.
    Bind(MsgID::DiceClose, [this, window](IMsg* m) -> IMsgRst* {
        if (auto* w = window()) w->_Wnd()->SetVisible(false);
        Msg::Send(MsgID::OpenMain);
        Over(m);
        return nullptr;
    });
    // Can be asked before the game was ever opened, hence the load here. The flag is shared with
    // Start, so opening the game afterwards does not read the store again over the values in
    // memory.
    Bind(MsgID::DiceMax, [this](IMsg*) -> IMsgRst* {
        if (!loaded_) {
            DiceStore::LoadInts(_Game);
            loaded_ = true;
        }
        return MsgRstInt::Get(_Game._Data._HigthScore);
    });
    Bind(MsgID::SelectedDiceTool, [window](IMsg* m) -> IMsgRst* {
        auto* tool = dynamic_cast<MsgInt*>(m);
        if (!tool) engine::Log::Error("DiceMgr: SelectedDiceTool needs a MsgInt record (the tool); ignored");
        if (auto* w = window(); w && w->_Factory && tool) w->_Factory->SetTool(tool->_Value);
        return nullptr;
    });
    // The main window opening means the player has left the game: a later
    // broadcast pause or play must not wake this one.
    Bind(MsgID::OpenMain, [this](IMsg*) -> IMsgRst* {
        // Any other status is left as it is.
        if (status == GameCoreStatus::PLAYER || status == GameCoreStatus::STOP) _Status(GameCoreStatus::NONE);
        return MsgRstInt::One();
    });
}

// The numbers are loaded before the window opens, so it never shows a game without them. The base
// Start runs last, and its result is dropped: the caller gets null.
IMsgRst* DiceMgr::Start(IMsg* msg) {
    if (!loaded_) {
        DiceStore::LoadInts(_Game);
        loaded_ = true;
    }
    // Set again on each opening, since another manager may have published its own game after
    // InitMgr.
    GameCenter::_Game = &_Game;
    if (!_Main) _Main = std::make_unique<DiceMain>(*this);
    _Main->Open();
    GameCoreBase::Start(msg);
    return nullptr;
}

IMsgRst* DiceMgr::_UpdateTheme(IMsg* arg) {
    if (_Main && _Main->_Exist()) _Main->SetTheme(false);
    return GameCoreBase::_UpdateTheme(arg);
}

}  // namespace Dice
