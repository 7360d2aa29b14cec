#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/IAdsStatus.h"
#include "framework/ui/IUI.h"
#include "framework/ui/UI.h"

namespace gui {
class EventContext;
class GButton;
class GComponent;
class GGraph;
class Transition;
}  // namespace gui

// The work of the older window base whose classes have one instance each
// (UIBaseT<T> adds the instance): the window is built as soon as the object
// exists, from a component of package "Game" that the shell has loaded, and
// registered with the window root so coin and language changes reach it. It
// is not ticked and has no hide or show of its own; closing removes it and
// drops the instance.
class UIBaseSingle : public UI, public IUI, public IAdsStatus {
public:
    explicit UIBaseSingle(std::string wndName);
    ~UIBaseSingle() override;
    UIBaseSingle(const UIBaseSingle&) = delete;
    UIBaseSingle& operator=(const UIBaseSingle&) = delete;

    std::string _WndName_;
    std::shared_ptr<gui::GGraph> close_panel;
    std::shared_ptr<gui::GButton> close_btn;
    std::shared_ptr<gui::GComponent> Wnd;  // null after the close
    std::array<std::shared_ptr<gui::Transition>, 2> show_act;   // "up_in", "left_in"
    std::array<std::shared_ptr<gui::Transition>, 2> close_act;  // "down_out", "right_out"
    int32_t ran = 0;
    std::shared_ptr<gui::GButton> _CoinBtn;
    bool isCloseBtn = false;

    uint8_t _CanShowAdsBanner() const override { return 4; }
    std::string _PkgName() const { return "Game"; }
    virtual bool _IsfairyBatching() const { return true; }
    virtual void ClosePanel();
    virtual void PreMove() {}
    void OnTip() override {}
    virtual void ShowOk() {}
    virtual void InitEffect();
    virtual void InitLanguage();
    virtual void SetGlobalData(int32_t coin_num, int32_t star_num);
    virtual void close(gui::EventContext* context);
    void Close() override { close(nullptr); }
    // The interval step; a subclass runs it from its own clock event.
    virtual void OnInterval(int32_t, float) {}
    bool _Exist() const;

    std::string _WndName() const override { return _WndName_; }
    std::shared_ptr<gui::GComponent> _Wnd() const override { return Wnd; }
    bool _IsShow() const override;
    void RefashCoin(int32_t value) override { SetGlobalData(value, 0); }
    void ChangeLge() override {}

    // The coin button "CoinBtn": opens the shop, shows the balance.
    void InitCoin();

    // Builds the window. Instance runs it once the object is whole, so that
    // the hooks reach the subclass; Built() then runs the subclass's set-up.
    void Build();

protected:
    virtual void Built() {}
    // Forgets the class's instance (the object stays valid until it is
    // replaced, so callers still on the stack are safe).
    virtual void DropInstance() = 0;
    // Runs f on the toolkit's next timer pass.
    static void CallLater(std::function<void()> f);

private:
    void Remove();
    bool closing_ = false;
    std::shared_ptr<UIBaseSingle*> alive_;
};
