/*
 * Runs a window's life: Open builds the component if there is none, starts the open transition and
 * shows it; Hide only makes it invisible; Close blocks touches, plays the close transition and
 * lets OnClose drop the component, so that the next Open builds afresh. The close button and the
 * blank area go through OnCloseBtn, which waits briefly before calling Close. Callbacks that need
 * the window hold a weak reference to alive_ and check it before use, as they may run after the
 * window is gone.
 */
#include "framework/ui/UIBase.h"

#include "engine/Log.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/theme/ThemeData.h"
#include "framework/ui/GObjectExtension.h"
#include "framework/ui/UIRoot.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "gui/GLoader.h"
#include "gui/GTextField.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/Transition.h"
#include "gui/UIPackage.h"

UIBase::UIBase() : alive_(std::make_shared<UIBase*>(this)) {}

UIBase::~UIBase() {
    *alive_ = nullptr;
    // Stops a delayed close that is still waiting when the window object is destroyed.
    if (_CloseTwen) _CloseTwen->Kill();
}

bool UIBase::_Exist() const { return wnd_ && !wnd_->isDisposed(); }
bool UIBase::Visible() const { return wnd_ && wnd_->visible(); }
bool UIBase::_IsShow() const { return _Exist() && wnd_->visible(); }

// The component is registered and sized first, then its children and transitions are looked up,
// and OnOpen comes last so that a subclass finds them ready. On failure wnd_ stays null, which
// Open checks before going on.
void UIBase::Build() {
    _Transition = std::make_unique<UITransition>();
    gui::UIPackage::AddPackage("UI/" + _PkgName());
    auto obj = gui::UIPackage::CreateObject(_PkgName(), _WndName());
    wnd_ = obj ? obj->asCom() : nullptr;
    if (!wnd_) {
        engine::Log::Error("Window " + _PkgName() + "/" + _WndName() + ": no such component");
        return;
    }
    if (UIRoot::inst) UIRoot::inst->AddChild(this);
    MakeFullScreen(wnd_);
    wnd_->fairyBatching = _UIBatching();
    wnd_->SetXY(AppParam::offxy.x, AppParam::offxy.y);

    // The window object outlives its component, so members left from an earlier build are cleared;
    // otherwise a child missing this time would leave a pointer to the old one.
    _BtmPanel = nullptr;
    _TitleLab = nullptr;
    _CloseBtn = nullptr;
    if (auto panel = wnd_->GetChild("_BtmPanel")) {
        _BtmPanel = panel->asCom();
        if (_BtmPanel) {
            if (auto title = _BtmPanel->GetChild("title")) _TitleLab = title->asTextField();
            InitCloseBtn();
        }
    }
    InitOpenTrans();
    InitCloseTrans();
    _BgIcon = nullptr;
    if (auto bg = wnd_->GetChild("_BgIcon")) {
        _BgIcon = bg->asLoader();
        SetBgIcon();
    }
    InitCoinBtn();
    OnOpen();
}

// A window that was only hidden still exists, so it skips Build and OnOpen but plays its
// transition and runs OnShow again.
void UIBase::Open() {
    if (!_Exist()) {
        Build();
        if (!_Exist()) return;
    }
    std::weak_ptr<UIBase*> alive = alive_;
    _Transition->Show([alive] {
        if (auto p = alive.lock(); p && *p) (*p)->OnOpened();
    });
    Show();
}

void UIBase::Show() {
    if (!wnd_) return;
    wnd_->SetVisible(true);
    Top(wnd_);
    OnShow();
}

// The component is kept for the next Open. OnHide runs even when there is no component.
void UIBase::Hide() {
    if (wnd_) wnd_->SetVisible(false);
    OnHide();
}

void UIBase::Close() {
    if (!_Exist()) return;
    // Touches are blocked before the transition starts, so the leaving window takes no further
    // taps.
    DisTouch();
    std::weak_ptr<UIBase*> alive = alive_;
    _Transition->Close([alive] {
        if (auto p = alive.lock(); p && *p) (*p)->OnClose();
    });
}

// Runs when the close transition reports its end. Clearing wnd_ makes _Exist false, which is what
// tells Open to build again.
bool UIBase::OnClose() {
    if (_Exist()) {
        if (UIRoot::inst) UIRoot::inst->RemoveChild(this);
        else wnd_->Dispose();
        wnd_ = nullptr;
    }
    return true;
}

bool UIBase::OnUpdate(int32_t) { return false; }

bool UIBase::OnOpen() {
    ChangeLge();
    return true;
}

void UIBase::InitOpenTrans() {
    _Transition->InitOpenTrans({wnd_->GetTransition("up_in"), wnd_->GetTransition("left_in")});
}

void UIBase::InitCloseTrans() {
    _Transition->InitCloseTrans({wnd_->GetTransition("down_out"), wnd_->GetTransition("right_out")});
}

void UIBase::InitCloseBtn() {
    if (!_BtmPanel) return;
    std::weak_ptr<UIBase*> alive = alive_;
    if (auto btn = _BtmPanel->GetChild("_CloseBtn")) {
        _CloseBtn = btn->asButton();
        btn->onClick().Add([alive](gui::EventContext* ctx) {
            if (auto p = alive.lock(); p && *p && !(*p)->Opening()) (*p)->OnCloseBtn(ctx);
        });
    }
    // Asked once, while building: a later change of the answer has no effect on this component.
    if (_CanCloseForBlank()) {
        if (auto blank = _BtmPanel->GetChild("_Blank")) {
            blank->onClick().Add([alive] {
                if (auto p = alive.lock(); p && *p && !(*p)->Opening()) (*p)->BlankOnClick();
            });
        }
    }
}

bool UIBase::Opening() const {
    // A double tap on the button that opened a window would otherwise close it
    // with its second tap; the transition itself says when it is in.
    if (!_Transition) return false;
    // The lowest bit picks one of the two open transitions: 0 gives \"up_in\", 1 gives
    // \"left_in\".
    const auto& t = _Transition->_OpenTrans[static_cast<size_t>(_Transition->_RandomNum & 1)];
    return t && t->playing();
}

void UIBase::OnCloseBtn(gui::EventContext*) {
    // A pending close makes further taps do nothing, so repeated taps within the 0.2 seconds start
    // only one close.
    if (_CloseTwen) return;
    InitOcclude();
    std::weak_ptr<UIBase*> alive = alive_;
    _CloseTwen = gui::GTween::DelayedCall(0.2f);
    _CloseTwen->OnComplete([alive] {
        if (auto p = alive.lock(); p && *p) {
            UIBase* self = *p;
            self->Close();
            self->_CloseTwen = nullptr;
        }
    });
}

void UIBase::InitCoinBtn() {
    _CoinBtn = nullptr;
    _CoinIcon = nullptr;
    if (!_Exist()) return;
    if (auto btn = wnd_->GetChild("_CoinBtn")) {
        _CoinBtn = btn->asButton();
        if (_CoinBtn) SetCoinBtn();
    }
}

void UIBase::SetCoinBtn() {
    std::weak_ptr<UIBase*> alive = alive_;
    _CoinBtn->onClick().Add([alive] {
        if (auto p = alive.lock(); p && *p) (*p)->OpenShop();
    });
    IMsgRst* r = Msg::Send(MsgID::GetCoin);
    // When nobody answers the message, the balance is shown as 0.
    _CoinNum = r ? r->_I() : 0;
    _CoinBtn->SetTitle(std::to_string(_CoinNum));
    if (auto icon = _CoinBtn->GetChild("icon")) _CoinIcon = icon->asImage();
    // Passing true and false gives the icon's centre in design pixels.
    if (_CoinIcon) _CoinBtnPos = Local2Global(_CoinIcon, true, false);
}

void UIBase::OpenShop() { Msg::Send(MsgID::OpenShop); }

// With 100 shown, 109 or 95 pulses the icon, while 110 does not, as a gain of 10 is above the
// limit of 9. Without a coin button nothing happens and _CoinNum keeps its value.
void UIBase::RefashCoin(int32_t value) {
    if (!_CoinBtn) return;
    _CoinBtn->SetTitle(std::to_string(value));
    // Small changes pulse the icon here; big gains pulse on each flying coin.
    if (_CoinIcon && (value < _CoinNum || value - _CoinNum <= 9)) {
        std::weak_ptr<gui::GImage> icon = _CoinIcon;
        _CoinIcon->TweenScale({1.8f, 1.8f}, 0.1f)->SetEase(gui::EaseType::Linear)->OnComplete([icon] {
            if (auto i = icon.lock()) i->TweenScale({1, 1}, 0.1f)->SetEase(gui::EaseType::Linear);
        });
    }
    // Set last, because the pulse test above needs the previous balance.
    _CoinNum = value;
}

void UIBase::SetTitle(const std::string& v) {
    if (_TitleLab) _MText(_TitleLab, v);
}

void UIBase::InitOcclude() {
    if (!_Exist()) return;
    // One occluder serves a component for its whole life; one disposed with an earlier component
    // is replaced.
    if (_Occlude && !_Occlude->isDisposed()) return;
    auto obj = gui::UIPackage::CreateObject("UtilsPkg", "_Occlude");
    _Occlude = obj ? obj->asCom() : nullptr;
    if (!_Occlude) {
        engine::Log::Warning("Window " + _WndName() + ": no occluder in UtilsPkg");
        return;
    }
    _Occlude->SetSize(10000, 10000);
    // Added as the newest child so that it lies over the window's other content.
    wnd_->AddChild(_Occlude);
}

void UIBase::DisTouch() {
    if (!_Exist()) return;
    InitOcclude();
    if (_Occlude) _Occlude->SetTouchable(true);
}

void UIBase::CanTouch() {
    InitOcclude();
    if (_Occlude) _Occlude->SetTouchable(false);
}

bool UIBase::IsCanTouch() {
    InitOcclude();
    // A closed window's occluder went with its component.
    return _Occlude && !_Occlude->isDisposed() ? !_Occlude->touchable() : true;
}

// While opening or hidden, the picture is swapped at once. On a visible window \"_Gradient\" shows
// the new picture during the fade, then \"_Theme\" takes it over and \"_Gradient\" is hidden
// again.
void UIBase::SetTheme(bool IsOpen) {
    if (!wnd_ || !_BtmPanel) return;
    std::string url = ThemeData::BackgroundUrl();
    auto theme = _BtmPanel->GetChild("_Theme");
    if (IsOpen || !wnd_->visible()) {
        if (theme) theme->SetIcon(url);
        return;
    }
    auto gradient = _BtmPanel->GetChild("_Gradient");
    auto fade = _BtmPanel->GetTransition("Gradient");
    if (!theme || !gradient || !fade) return;
    gradient->SetVisible(true);
    gradient->SetIcon(url);
    // Weak references, so a fade still running does not keep the children of a closed window
    // alive.
    std::weak_ptr<gui::GObject> t = theme, g = gradient;
    fade->Play([t, g, url] {
        if (auto th = t.lock()) th->SetIcon(url);
        if (auto gr = g.lock()) gr->SetVisible(false);
    });
}
