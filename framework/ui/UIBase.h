#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/boot/ITime.h"
#include "framework/bus/Vector2.h"
#include "framework/ui/IAdsStatus.h"
#include "framework/ui/IUI.h"
#include "framework/ui/UITransition.h"

namespace gui {
class GButton;
class GComponent;
class GImage;
class GLoader;
class GTextField;
class GTweener;
class EventContext;
}  // namespace gui

// The base of every window: a long-lived object owning at most one component,
// built by Open from the window's package, kept while hidden and disposed when
// a close has finished. Standard children ("_BtmPanel" with "title",
// "_CloseBtn", "_Blank", "_Theme", "_Gradient"; "_BgIcon"; "_CoinBtn" with
// "icon") are looked up by name and skipped when missing.
class UIBase : public IUI, public IAdsStatus, public ITime {
public:
    UIBase();
    ~UIBase() override;
    UIBase(const UIBase&) = delete;
    UIBase& operator=(const UIBase&) = delete;

    std::unique_ptr<UITransition> _Transition;
    std::shared_ptr<gui::GButton> _CoinBtn;
    std::shared_ptr<gui::GButton> _CloseBtn;
    std::shared_ptr<gui::GComponent> _BtmPanel;
    std::shared_ptr<gui::GTextField> _TitleLab;
    std::shared_ptr<gui::GTweener> _CloseTwen;
    std::shared_ptr<gui::GComponent> _Occlude;
    std::shared_ptr<gui::GImage> _CoinIcon;
    Vector2 _CoinBtnPos;
    std::shared_ptr<gui::GLoader> _BgIcon;
    int32_t _CoinNum = 0;

    virtual bool _UIBatching() const { return true; }
    bool _Exist() const;
    virtual std::string _PkgName() const = 0;
    std::string _WndName() const override = 0;
    virtual bool _CanCloseForBlank() const { return true; }
    uint8_t _CanShowAdsBanner() const override { return 4; }

    virtual void Close();
    void Hide();
    bool OnUpdate(int32_t tick) override;
    void RefashCoin(int32_t value) override;
    void Open();
    virtual void SetBgIcon() {}
    void ChangeLge() override {}
    virtual void SetTheme(bool IsOpen);

    void Show();
    void SetTitle(const std::string& v);
    void DisTouch();
    void CanTouch();
    bool IsCanTouch();
    // The open transition is still playing: closing taps are not taken yet.
    bool Opening() const;
    void InitOcclude();
    void OpenShop();
    bool Visible() const;
    bool _IsShow() const override;
    std::shared_ptr<gui::GComponent> _Wnd() const override { return wnd_; }

protected:
    virtual bool OnClose();
    virtual bool OnHide() { return true; }
    virtual void OnOpened() {}
    virtual void InitOpenTrans();
    virtual void InitCloseTrans();
    virtual void InitCloseBtn();
    virtual void BlankOnClick() { OnCloseBtn(nullptr); }
    virtual void OnCloseBtn(gui::EventContext* context);
    virtual void InitCoinBtn();
    virtual void SetCoinBtn();
    virtual bool OnShow() { return true; }
    virtual bool OnOpen();

private:
    void Build();
    std::shared_ptr<gui::GComponent> wnd_;
    // Guards callbacks (transitions, delayed calls) that outlive the window.
    std::shared_ptr<UIBase*> alive_;
};
