#pragma once
#include <cstdint>
#include <vector>

#include "framework/boot/IMgr.h"
#include "framework/boot/ITime.h"
#include "framework/bus/IMessager.h"

class IMsg;
class IMsgRst;
class IPool;

// The bus: offers each record, synchronously and in registration order, to
// every messager that bound its id. The send returns the last handler's result
// (nullptr included). Results stay valid until the bus's next tick, which gives
// them back to their pools. Main thread only; sends nest.
class MessageCenter final : public IMgr, public ITime {
public:
    MessageCenter();
    ~MessageCenter() override;
    MessageCenter(const MessageCenter&) = delete;
    MessageCenter& operator=(const MessageCenter&) = delete;

    static MessageCenter* _Inst;

    static IMsgRst* SendMessage(IMsg* msg, bool _NeedCbValue);
    static void _BindMessger(IMessager* mgr);
    void BindMessger(IMessager* mgr);
    // Takes a destroyed messager off the bus (managers live for the run; this
    // keeps a shorter-lived one from being called after its end).
    static void Unbind(IMessager* mgr);

    void InitMgr() override {}
    bool OnUpdate(int32_t tick) override;

    size_t MessagerCount() const { return _Msgr.size(); }
    size_t PendingResults() const { return _RecycleData.size(); }

    std::vector<IMessager*> _Msgr;

private:
    struct Queued {
        IPool* obj;
        uint32_t lease;
    };
    IMsgRst* Dispatch(IMsg* msg, bool needValue);
    void Queue(IMsgRst* result);
    void Compact();
    void ReleaseResults();

    // Results of the sends since the last tick, oldest first.
    std::vector<Queued> _RecycleData;
    std::vector<IPool*> scratch_;
    int depth_ = 0;
    bool holes_ = false;
};
