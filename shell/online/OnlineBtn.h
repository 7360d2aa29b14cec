#pragma once
#include <cstdint>
#include <memory>

#include "framework/effects/TimeUI.h"

namespace gui {
class Controller;
class GButton;
class GObject;
}  // namespace gui

// Wraps a window's online reward button: counts the shared online time down
// while its window ticks it, and offers the gift once the time is up.
class OnlineBtn {
public:
    explicit OnlineBtn(std::shared_ptr<gui::GButton> button);
    ~OnlineBtn();
    OnlineBtn(const OnlineBtn&) = delete;
    OnlineBtn& operator=(const OnlineBtn&) = delete;

    std::shared_ptr<gui::GButton> _Btn;
    std::shared_ptr<gui::GObject> _UILabel;
    std::shared_ptr<gui::Controller> _CliamStatus;
    std::shared_ptr<gui::GObject> _ReceiveBtn;
    TimeUI _TimeUI;
    int32_t _MaxTime = 600000;
    bool _CanClaim = false;

    // Shared by every button, so a claim on one restarts them all.
    static int32_t _CurTime;
    static int32_t _SaveTime;

    void OnUpdate(int32_t tick);
    void Refash();

private:
    void OnClick();
    std::shared_ptr<OnlineBtn*> life_;
};
