#include "framework/boot/MgrCtrl.h"

#include "engine/Log.h"
#include "framework/boot/ITime.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/MsgResults.h"
#include "framework/clock/TimeMgr.h"

MgrRegistration& MgrCtrl::Registration() {
    static MgrRegistration r;
    return r;
}

// The bus does not exist yet when the messager part runs, so joining waits.
MgrCtrl::MgrCtrl() : MessagerBase(DeferBusJoin{}) {
    InitFrist();
    if (auto* clock = Morrowfen::TimeMgr::Instance)
        tickEvent_ = clock->AddEvent(Morrowfen::TimeState::Index,
                                     [this](int32_t t1, double t2) { OnUpdate(t1, t2); });
    else
        engine::Log::Error("MgrCtrl: there is no clock; the managers will not be ticked");
}

MgrCtrl::~MgrCtrl() {
    // The clock may outlive the registry.
    if (tickEvent_) tickEvent_->Back = nullptr;
}

void MgrCtrl::InitFrist() {
    _FirstData[0] = std::make_unique<MessageCenter>();
    auto& first = Registration().first;
    for (size_t i = 1; i < first.size(); ++i)
        if (first[i]) _FirstData[i] = first[i]();
    InitSingleMgr(_FirstData);
    MessageCenter::_BindMessger(this);
    Bind(MsgID::InitMgrCtrl, [this](IMsg* m) { return Init(m); });
}

IMsgRst* MgrCtrl::Init(IMsg*) {
    // A second request would put a second set of managers on the bus.
    if (mainBuilt_) {
        engine::Log::Warning("InitMgrCtrl arrived again; the managers exist already");
        return MsgRstInt::Zero();
    }
    mainBuilt_ = true;
    auto& main = Registration().main;
    std::array<std::unique_ptr<IMgr>, MgrRegistration::MainCount> made;
    // Every constructor runs before any InitMgr.
    for (size_t i = 0; i < main.size(); ++i)
        if (main[i]) made[i] = main[i]();
    _Data = std::move(made);
    InitSingleMgr(_Data);
    return MsgRstInt::One();
}

void MgrCtrl::OnUpdate(int32_t _i, double) {
    OnUpdateSingle(_FirstData, _i);
    // Read only now: managers made during the first stage's tick get this tick too.
    OnUpdateSingle(_Data, _i);
}

void MgrCtrl::InitSingleMgr(std::span<const std::unique_ptr<IMgr>> mgr) {
    for (size_t i = 0; i < mgr.size(); ++i)
        if (mgr[i]) mgr[i]->InitMgr();
}

void MgrCtrl::OnUpdateSingle(std::span<const std::unique_ptr<IMgr>> mgr, int32_t tick) {
    for (size_t i = 0; i < mgr.size(); ++i)
        if (auto* t = dynamic_cast<ITime*>(mgr[i].get())) t->OnUpdate(tick);
}
