#pragma once
#include <memory>

#include "framework/boot/IMgr.h"

class UserSDK;

// Makes the game-services component on a scene object of its own and hands
// it out; not on the bus.
class UserSDKMgr : public IMgr {
public:
    UserSDKMgr();
    ~UserSDKMgr() override;
    void InitMgr() override;

    static UserSDKMgr* inst;
    UserSDK* _UserSDK = nullptr;

    // The component, or null before the manager exists.
    static UserSDK* SDK() { return inst ? inst->_UserSDK : nullptr; }

private:
    // Only without an engine (tests of the managers alone).
    std::unique_ptr<UserSDK> own_;
};
