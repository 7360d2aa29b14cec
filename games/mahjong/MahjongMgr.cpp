/*
 * Connects the mahjong model, the game window and the message bus. The model reports matches, wins
 * and dead ends through callbacks, which are mostly turned into messages; the handlers bound here
 * pass messages on to the window's parts. Construction resets the run's shared state and InitMgr
 * then builds the window object, so InitMgr has to run before a message can open the game.
 * Handlers other than the opening one go through Window and do nothing while the window's
 * component does not exist.
 */
#include "games/mahjong/MahjongMgr.h"

#include <string>

#include "engine/Time.h"
#include "framework/bus/IMsg.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgRecords.h"
#include "framework/effects/Boom.h"
#include "framework/pools/PoolsMgr.h"
#include "games/mahjong/ChallengeData.h"
#include "games/mahjong/GameLevels.h"
#include "games/mahjong/GlobalData.h"
#include "games/mahjong/MahjongCenter.h"
#include "games/mahjong/MahjongGuide.h"
#include "games/mahjong/MahjongNavigation.h"
#include "games/mahjong/MahjongPeng.h"
#include "games/mahjong/MahjongWnd.h"
#include "games/mahjong/UIMahjong.h"
#include "games/mahjong/model/MahjongData.h"
#include "games/mahjong/model/StaticTool.h"
#include "shell/main/MainWnd.h"
#include "shell/misc/DataLogWnd.h"

namespace Mahjong {

MahjongMgr::MahjongMgr() {
    RegisterPools();
    // A new run: views of an earlier one are rebuilt, stored maps read again.
    ++UIMahjong::_Generation;
    UIMahjong::_ImageID = 0;
    GameLevels::Reload();
    ChallengeData::Reload();
    GlobalData::ResetRun();
    MahjongData::_Inst().ResetGame();
    MainWnd::MahjongIsGuide() = [] { return StaticTool::_IsGuide(); };
    DataLogWnd::MahjongText() = [] { return std::to_string(GlobalData::GetTotalStar()); };
    ::Boom::BoardScaleSource() = [] { return GlobalData::_Scale; };
}

MahjongMgr::~MahjongMgr() {
    MainWnd::MahjongIsGuide() = nullptr;
    DataLogWnd::MahjongText() = nullptr;
    ::Boom::BoardScaleSource() = nullptr;
    // The model is shared and outlives this manager. Its callbacks are cleared before the window
    // goes, because _OnGameError captures this and would be left pointing at a destroyed object.
    MahjongData& data = MahjongData::_Inst();
    data._OnPeng = nullptr;
    data._OnGameError = nullptr;
    data._OnNoMove = nullptr;
    data._OnWin = nullptr;
    _Mahjong.reset();
    data.ResetGame();
}

void MahjongMgr::RegisterPools() {
    // The cast fixes the lambda's return type to the pool interface.
    PoolsMgr::RegisterCreator(PoolType::UIMahjong, [] { return static_cast<IPool*>(new UIMahjong()); });
}

// Owning the window object is not enough: until its component exists its parts may not be there,
// so callers get null.
MahjongWnd* MahjongMgr::Window() const { return _Mahjong && _Mahjong->_Exist() ? _Mahjong.get() : nullptr; }

void MahjongMgr::InitMgr() {
    _Mahjong = std::make_unique<MahjongWnd>();
    MahjongData& data = MahjongData::_Inst();
    data._OnPeng = [](int32_t a, int32_t b) { Msg::Send(MsgID::MahjongPeng, a, b); };
    data._OnNoMove = [] { Msg::Send(MsgID::OpenHnits, 4); };
    data._OnWin = [] {
        // The level number is sent with the win before _Start is cleared.
        Msg::Send(MsgID::UmengLvSuccess, GlobalData::_Level);
        GlobalData::_Start = false;
    };
    data._OnGameError = [this] {
        if (MahjongWnd* w = Window()) w->GameError();
    };
    InitSubMgr();
    GameCoreBase::InitMgr();
}

void MahjongMgr::InitSubMgr() {
    Bind(MsgID::MahjongOpen, [this](IMsg* m) -> IMsgRst* {
        auto* i = dynamic_cast<MsgInt*>(m);
        // Uses _Mahjong directly, since Window is still null before the first Open. Opening comes
        // first, so that the start finds a built window; a message without a number starts with 0.
        _Mahjong->Open();
        _Mahjong->_StartGame(i ? i->_Value : 0);
        return nullptr;
    });
    Bind(MsgID::MahjongHide, [this](IMsg*) -> IMsgRst* {
        if (Window()) _Mahjong->Hide();
        return nullptr;
    });
    Bind(MsgID::MahjongPeng, [this](IMsg* m) -> IMsgRst* {
        MahjongWnd* w = Window();
        if (!w) return nullptr;
        if (auto* k = dynamic_cast<MsgInt2*>(m); k && w->_Peng) w->_Peng->Peng(k->_Value1, k->_Value2);
        // The idle pulse of the tool bar measures its waiting time from this moment, so each match
        // puts it off.
        GlobalData::_PengStime = engine::Time::time();
        if (w->_GameCenter) w->_GameCenter->TweenMid();
        if (w->_Guide) w->_Guide->SetStatus();
        return nullptr;
    });
    Bind(MsgID::MahjongParams, [this](IMsg* m) -> IMsgRst* {
        MahjongWnd* w = Window();
        auto* i = dynamic_cast<MsgInt*>(m);
        if (!w || !w->_Navigation || !i) return nullptr;
        // Value 0 takes the button's path, which charges for the shuffle; 1 to 3 run a tool
        // without charging. Other values are ignored.
        switch (i->_Value) {
            case 0: w->_Navigation->_ClickShuffle(); break;
            case 1: w->_Navigation->_FreeShuffle(); break;
            case 2: w->_Navigation->_FreeHnit(); break;
            case 3: w->_Navigation->_FreeBoom(); break;
            default: break;
        }
        return nullptr;
    });
    auto props = [this](IMsg*) -> IMsgRst* {
        // Coins can change before the game window was ever built.
        if (MahjongWnd* w = Window(); w && w->_Navigation) w->_Navigation->_GameProps();
        return nullptr;
    };
    Bind(MsgID::MahjongPropsCount, props);
    Bind(MsgID::RefashCoin, props);
}

IMsgRst* MahjongMgr::_UpdateTheme(IMsg* arg) {
    if (MahjongWnd* w = Window()) w->SetTheme(false);
    return GameCoreBase::_UpdateTheme(arg);
}

}  // namespace Mahjong
