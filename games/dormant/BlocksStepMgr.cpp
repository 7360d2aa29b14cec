/*
 * Sets up the block mode's progression when its component wakes. Awake publishes the instance,
 * gathers the BlocksStepPkg components of its own scene object into _Datas, and only then runs
 * InitData and installs the two hooks.
 */
#include "games/dormant/BlocksStepMgr.h"

#include "engine/GameObject.h"
#include "framework/game/CtrlMgr.h"
#include "games/dormant/BlocksStepPkg.h"

BlocksStepMgr* BlocksStepMgr::inst = nullptr;

BlocksStepMgr::BlocksStepMgr() { _DataName = "blocksStepV2"; }

BlocksStepMgr::~BlocksStepMgr() {
    // A newer instance may already have taken over the pointer, so only the current one clears it.
    if (inst == this) inst = nullptr;
}

void BlocksStepMgr::Awake() {
    inst = this;
    _Datas.clear();
    if (engine::GameObject* go = gameObject())
        for (size_t i = 0; i < go->componentCount(); ++i)
            if (auto* pkg = dynamic_cast<BlocksStepPkg*>(go->componentAt(i))) _Datas.push_back(pkg);
    InitData();
    InstallCtrlHooks();
}

void BlocksStepMgr::InstallCtrlHooks() {
    CtrlMgr::StepTitleHook = [](BaseStepMgr* mgr, int32_t lv) -> std::string {
        if (!mgr) return std::string();
        mgr->GetLvStep(lv);
        // When lv lies outside the current pack, the pack that holds it is selected before the
        // title is read.
        if (!mgr->_CurLvModel || !mgr->_CurLvModel->Contains(lv))
            if (auto pack = mgr->FindPack(lv)) mgr->SetLvBigModel(pack);
        return mgr->GetTitle();
    };
    CtrlMgr::StepLevelHook = [](BaseStepMgr* mgr) { return mgr ? mgr->_CurLv : 0; };
}
