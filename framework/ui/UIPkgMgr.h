#pragma once
#include "framework/boot/IMgr.h"

// Loads the package the window base itself needs (the occluder, the tutorial hand).
class UIPkgMgr : public IMgr {
public:
    void InitMgr() override;
};
