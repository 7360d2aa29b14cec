#pragma once

// Every manager; the registry calls InitMgr once after creating the whole stage.
class IMgr {
public:
    virtual ~IMgr() = default;
    virtual void InitMgr() = 0;
};
