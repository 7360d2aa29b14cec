#include "framework/game/GameCtrl.h"

#include "framework/bus/NotImplementedException.h"

GameCtrl* GameCtrl::_inst = nullptr;

GameCtrl* GameCtrl::_bInst() {
    static GameCtrl inst;
    return &inst;
}

void GameCtrl::SetLvID(int32_t) { throw NotImplementedException("GameCtrl has no level selection"); }
