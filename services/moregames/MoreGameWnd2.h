#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/UIBase.h"
#include "services/moregames/MoreGame.h"

namespace gui { class GList; class GButton; class GTextField; class GObject; }

namespace ZqCommon {

// The maker's other apps: one per group, in a random order, each leading to
// its store page; the bottom line counts the ones already installed and leads
// to the task window.
class MoreGameWnd2 : public UIBase {
public:
    MoreGameWnd2();
    ~MoreGameWnd2() override;

    std::string _PkgName() const override { return "UtilsPkg"; }
    std::string _WndName() const override { return "MoreGameWnd2"; }
    uint8_t _CanShowAdsBanner() const override { return 0; }

    std::shared_ptr<gui::GList> _List2;
    std::shared_ptr<gui::GButton> _StartBtn;
    std::shared_ptr<gui::GButton> _MoreBtn;
    std::function<void(bool)> _cb;
    bool isJump = false;

    static std::vector<std::shared_ptr<MoreGame>> _GameInfo;
    static std::vector<int32_t> _Nums;
    static std::string source;
    static int32_t _AppInstalledNum;
    static std::shared_ptr<gui::GTextField> _DescLab;

    void Init();
    void SetGroup();
    void RenderListItem(int32_t index, const std::shared_ptr<gui::GObject>& item);
    bool OnUpdate(int32_t tick) override;
    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    std::shared_ptr<MoreGameWnd2*> life_;
};

}  // namespace ZqCommon
