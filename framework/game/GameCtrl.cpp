/*
 * Supplies the shared fallback controller and stops a level request before it reaches the bar when
 * no progression is attached.
 */
#include "framework/game/GameCtrl.h"

#include <string>

#include "engine/Log.h"

GameCtrl* GameCtrl::_inst = nullptr;

GameCtrl* GameCtrl::_bInst() {
    static GameCtrl inst;
    return &inst;
}

void GameCtrl::SetLvID(int32_t _LvNum) {
    if (!_StepMgr()) {
        engine::Log::Warning("GameCtrl: no level-pack progression, level " + std::to_string(_LvNum) + " is not set");
        return;
    }
    CtrlMgr::SetLvID(_LvNum);
}
