#pragma once
#include "games/dormant/BaseStepMgr.h"

// The block mode's progression: its sources are the level-source components
// of its own scene object, its statuses are stored under "blocksStepV2".
class BlocksStepMgr : public BaseStepMgr {
public:
    BlocksStepMgr();
    ~BlocksStepMgr() override;

    static BlocksStepMgr* inst;

    void Awake() override;
    // Lets the level controller show this progression's titles and levels.
    static void InstallCtrlHooks();
};
