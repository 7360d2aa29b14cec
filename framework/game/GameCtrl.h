#pragma once
#include "framework/game/CtrlMgr.h"

// The default controller: ticked by the main window, does nothing; it has no
// level selection of its own.
class GameCtrl : public CtrlMgr {
public:
    static GameCtrl* _bInst();
    // Nothing sets it; inst() falls back to _bInst.
    static GameCtrl* _inst;
    static GameCtrl* inst() { return _inst ? _inst : _bInst(); }

    // With a level-pack progression attached, shows that level's title on the
    // bottom bar; without one there is no level to set, so the request (a
    // replay or a restart from the pause window) is logged and ignored.
    void SetLvID(int32_t _LvNum) override;
    void Update() override {}
};
