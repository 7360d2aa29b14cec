#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/boot/IMgr.h"
#include "framework/boot/ITime.h"
#include "framework/bus/MessagerBase.h"

class IUI;
namespace gui { class GComponent; }

// The registry of live windows: the root component every window hangs under,
// the windows in the order their components were built (hidden ones too),
// their ticks, the coin and language fan-out, the banner report, the click
// sound and the idle notice.
class UIRoot : public MessagerBase, public IMgr, public ITime {
public:
    UIRoot();
    ~UIRoot() override;

    static UIRoot* inst;
    std::vector<IUI*> _Data;
    std::shared_ptr<gui::GComponent> _UIRoot;
    int32_t _Time = 0;
    int32_t _NoUseTouchTime = 0;
    bool _NoUseEvent = false;

    void InitMgr() override;
    bool OnUpdate(int32_t tick) override;
    void AddChild(IUI* ui);
    void RemoveChild(IUI* ui);
    IUI* GetLast() const;

    // Hooks of higher layers: every click marks a touch for the advertising
    // layer; the first touch after an idle notice stops the tutorial hand.
    static std::function<void()>& OnTouchMark();
    static std::function<void()>& OnIdleTouch();

private:
    void ResetIdle();
};
