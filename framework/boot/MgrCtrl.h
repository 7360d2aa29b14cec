#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "framework/boot/IMgr.h"
#include "framework/boot/MgrRegistration.h"
#include "framework/bus/MessagerBase.h"
#include "framework/clock/TimeEvent.h"

// The manager registry: creates the first stage at once and the main managers
// on MsgID::InitMgrCtrl, and fans the clock's tick out to them every frame.
class MgrCtrl : public MessagerBase {
public:
    MgrCtrl();
    ~MgrCtrl() override;

    // The list the app fills before start-up.
    static MgrRegistration& Registration();

    // Joins the bus only at the end of InitFrist, after the first stage.
    void InitBind() override {}

    // The handler of MsgID::InitMgrCtrl.
    IMsgRst* Init(IMsg* msg);
    // The clock's Index callback; the second argument is not read.
    void OnUpdate(int32_t _i, double tick);

    static void InitSingleMgr(std::span<const std::unique_ptr<IMgr>> mgr);
    static void OnUpdateSingle(std::span<const std::unique_ptr<IMgr>> mgr, int32_t tick);

    std::array<std::unique_ptr<IMgr>, MgrRegistration::FirstCount> _FirstData;
    // Empty until MsgID::InitMgrCtrl.
    std::array<std::unique_ptr<IMgr>, MgrRegistration::MainCount> _Data;

private:
    void InitFrist();

    bool mainBuilt_ = false;
    std::shared_ptr<Morrowfen::TimeEvent> tickEvent_;
};
