#pragma once
#include <cstdint>
#include <memory>

#include "framework/boot/IMgr.h"
#include "framework/boot/ITime.h"
#include "framework/bus/MessagerBase.h"

class GoodWnd;

// The rate-us prompt: opened on request, or on a later request once the
// player has played a while without ever rating.
class GoodMgr : public MessagerBase, public IMgr, public ITime {
public:
    GoodMgr();
    ~GoodMgr() override;

    void InitMgr() override;
    bool OnUpdate(int32_t tick) override;

    // The store page was opened through the prompt (saved as "_OpenedStore").
    bool _OpenedStore = false;
    // Milliseconds played this run while the store page was never opened.
    int32_t _Timeing = 0;
    std::unique_ptr<GoodWnd> _UI;
};
