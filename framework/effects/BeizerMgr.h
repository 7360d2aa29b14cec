#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/boot/IMgr.h"
#include "framework/boot/ITime.h"
#include "framework/bus/MessagerBase.h"

class Beizer;
class IMsg;
class IMsgRst;

// Runs the coin flights: nine icons (or twenty-one) from a point to a target
// picture, in real frame time; each arrival pulses the picture, ticks the
// phone and plays the coin sound, and the last icon calls the caller back.
class BeizerMgr : public MessagerBase, public IMgr, public ITime {
public:
    int32_t _MaxNum = 20;
    std::vector<Beizer*> _Data;  // flying icons, oldest first

    void InitMgr() override;
    // Ignores the clock's tick: flights run on the engine's frame time.
    bool OnUpdate(int32_t tick) override;

    IMsgRst* PlayLoopBeizer(IMsg* msg);
    IMsgRst* PlayBeizer(IMsg* msg);

    // The frame time in whole milliseconds; tests set their own.
    static std::function<int32_t()>& FrameTimeSource();

private:
    static void Arrive(Beizer* b);
};
