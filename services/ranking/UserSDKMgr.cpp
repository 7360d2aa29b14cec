/*
 * Publishes the manager and builds the game-services component, on a scene object when an engine
 * runs and owned by the manager otherwise.
 */
#include "services/ranking/UserSDKMgr.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/ranking/GoogleSDK.h"

UserSDKMgr* UserSDKMgr::inst = nullptr;

UserSDKMgr::UserSDKMgr() = default;

UserSDKMgr::~UserSDKMgr() {
    // A newer manager may have taken the slot; only the one still published clears it.
    if (inst == this) inst = nullptr;
}

void UserSDKMgr::InitMgr() {
    inst = this;
    if (engine::Engine* e = engine::Engine::Instance()) {
        engine::GameObject* obj = e->scene().CreateObject("UserSDK");
        _UserSDK = obj->AddComponent<GoogleSDK>();
        return;
    }
    engine::Log::Warning("UserSDKMgr: no engine; the game services run without a scene object");
    own_ = std::make_unique<GoogleSDK>();
    _UserSDK = own_.get();
}
