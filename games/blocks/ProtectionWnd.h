#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace gui {
class GButton;
class GObject;
}  // namespace gui

// The score protection: after a poor game, the next one may start from this
// game's score, for a video or 50 coins.
class ProtectionWnd : public UIBase {
public:
    ProtectionWnd();
    ~ProtectionWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "ElsScoreWnd"; }
    uint8_t _CanShowAdsBanner() const override { return 6; }

    std::shared_ptr<gui::GButton> _WatchBtn;
    std::shared_ptr<gui::GButton> _UseCoinBtn;
    std::shared_ptr<gui::GObject> _Desc0Lab;
    std::shared_ptr<gui::GObject> _Desc2Lab;
    std::shared_ptr<gui::GObject> _PlayLab;
    std::function<void()> _SuccessCb;
    std::function<void()> _CancelCb;
    bool isWatch = false;
    int32_t _UseCoin = 50;

    void SetCb(std::function<void()> success, std::function<void()> cancel);
    void SetValue(int32_t score);
    bool OnUpdate(int32_t tick) override;

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    void Take();
    std::shared_ptr<ProtectionWnd*> life_;
};
