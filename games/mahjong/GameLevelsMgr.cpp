/*
 * Answers the messages that open the mahjong menu, level page and gift window. InitMgr binds one
 * handler to each; a handler makes its window if needed, keeps it for later and opens it.
 */
#include "games/mahjong/GameLevelsMgr.h"

#include "engine/Log.h"
#include "framework/bus/MsgCallbackRecords.h"
#include "games/mahjong/GameLevelsWnd.h"
#include "games/mahjong/GameMenuWnd.h"
#include "games/mahjong/LevelsGift.h"

GameLevelsMgr::GameLevelsMgr() = default;
GameLevelsMgr::~GameLevelsMgr() = default;

void GameLevelsMgr::InitMgr() {
    Bind(MsgID::OpenGameMenu, [this](IMsg*) -> IMsgRst* {
        if (!_GameMenu) _GameMenu = std::make_unique<GameMenuWnd>();
        _GameMenu->Open();
        return nullptr;
    });
    Bind(MsgID::OpenGameLevels, [this](IMsg*) -> IMsgRst* {
        if (!_GameLevels) _GameLevels = std::make_unique<GameLevelsWnd>();
        _GameLevels->Open();
        return nullptr;
    });
    Bind(MsgID::OpenLevelGift, [this](IMsg* m) -> IMsgRst* {
        // The gift window needs the level and a callback, so a message of another type is logged
        // and opens nothing.
        auto* r = dynamic_cast<MsgInt2Cb*>(m);
        if (!r) {
            engine::Log::Error("GameLevelsMgr: OpenLevelGift needs a MsgInt2Cb record");
            return nullptr;
        }
        if (!_LevelGift) _LevelGift = std::make_unique<LevelsGift>();
        _LevelGift->Open();
        _LevelGift->SetValue(r->_Value1, r->_Cb);
        return nullptr;
    });
    GameCoreBase::InitMgr();
}

IMsgRst* GameLevelsMgr::_ScreenSwith(IMsg* arg) {
    // No status is set before this Hide, so the level page's OnHide normally finds _NONE and opens
    // no other window.
    if (_GameMenu && _GameMenu->_Exist()) _GameMenu->Hide();
    if (_GameLevels && _GameLevels->_Exist()) _GameLevels->Hide();
    return GameCoreBase::_ScreenSwith(arg);
}

IMsgRst* GameLevelsMgr::_UpdateTheme(IMsg* arg) {
    // The gift window is left out here.
    if (_GameMenu) _GameMenu->SetTheme(false);
    if (_GameLevels) _GameLevels->SetTheme(false);
    return GameCoreBase::_UpdateTheme(arg);
}
