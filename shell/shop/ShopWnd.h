#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace gui {
class Controller;
class GObject;
class GButton;
}  // namespace gui

// The shop: a free-video offer of 100 coins. Closing it unclaimed while a
// video is ready brings up the free-coins window.
class ShopWnd : public UIBase {
public:
    ShopWnd();
    ~ShopWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "ShopWnd"; }

    std::shared_ptr<gui::Controller> _Tab;
    std::shared_ptr<gui::GButton> free_btn;
    std::shared_ptr<gui::GObject> _FreeTitle;
    bool _Claimed = false;

    bool OnUpdate(int32_t tick) override;
    void ChangeLge() override;
    // Shows one page of "_Tab" (out of range is ignored).
    void SelectTab(int32_t page);

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    void OnVideo(bool watched);
    std::shared_ptr<ShopWnd*> life_;
};
