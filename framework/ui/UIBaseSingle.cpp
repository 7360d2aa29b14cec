/*
 * Builds a single-instance window from its component, wires its two ways of closing and takes it
 * down again. Both the panel and the button end in close, which plays the leaving transition with
 * the whole root untouchable and then calls Remove; Remove disposes of or unregisters the
 * component and drops the instance. InitEffect must have run for transitions to play, and Build
 * calls it only when there is a \"close_panel\".
 */
#include "framework/ui/UIBaseSingle.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/Msg.h"
#include "framework/lang/LgeMgr.h"
#include "framework/ui/GObjectExtension.h"
#include "framework/ui/UIRoot.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GGraph.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/Timers.h"
#include "gui/Transition.h"
#include "gui/UIPackage.h"

UIBaseSingle::UIBaseSingle(std::string wndName)
    : _WndName_(std::move(wndName)), alive_(std::make_shared<UIBaseSingle*>(this)) {}

UIBaseSingle::~UIBaseSingle() { *alive_ = nullptr; }

// Lets the UIBaseT template use the toolkit's timers without its header including them.
void UIBaseSingle::CallLater(std::function<void()> f) { gui::Timers::CallLater(std::move(f)); }

bool UIBaseSingle::_Exist() const { return Wnd && !Wnd->isDisposed(); }
bool UIBaseSingle::_IsShow() const { return _Exist() && Wnd->visible(); }

// A missing component leaves Wnd null and skips the hooks, Built included. Otherwise ShowOk and
// PreMove run before the close controls are wired, and Built runs after everything else.
void UIBaseSingle::Build() {
    auto obj = gui::UIPackage::CreateObject(_PkgName(), _WndName_);
    Wnd = obj ? obj->asCom() : nullptr;
    if (!Wnd) {
        engine::Log::Error("Window " + _PkgName() + "/" + _WndName_ + ": no such component; nothing is shown");
        return;
    }
    if (UIRoot::inst) UIRoot::inst->AddChild(this);
    Wnd->fairyBatching = _IsfairyBatching();
    MakeFullScreen(Wnd);
    Wnd->SetXY(AppParam::offxy.x, AppParam::offxy.y);
    InitLanguage();
    ShowOk();
    PreMove();
    if (auto panel = Wnd->GetChild("close_panel")) {
        close_panel = panel->asGraph();
        if (close_panel) {
            ClosePanel();
            InitEffect();
        }
    }
    if (auto btn = Wnd->GetChild("close_btn"); btn && btn->asButton()) {
        // The entry stays null when InitEffect has not run or the component lacks the transition;
        // the window then appears without one.
        if (auto& t = show_act[ran]) t->Play();
        close_btn = btn->asButton();
        std::weak_ptr<UIBaseSingle*> alive = alive_;
        close_btn->onClick().Add([alive] {
            auto p = alive.lock();
            // Further taps during the 0.3 second wait are dropped, so one press leads to one
            // close.
            if (!p || !*p || (*p)->isCloseBtn) return;
            (*p)->isCloseBtn = true;
            gui::GTween::DelayedCall(0.3f)->OnComplete([alive] {
                if (auto q = alive.lock(); q && *q) {
                    UIBaseSingle* self = *q;
                    self->close(nullptr);
                    self->isCloseBtn = false;
                }
            });
        });
    }
    Built();
}

void UIBaseSingle::InitLanguage() {
    if (!Wnd) return;
    auto ctrl = Wnd->GetController("language");
    if (!ctrl) return;
    const std::string lge = LgeMgr::_Current();
    // A language without a page of its own leaves the controller on its current page.
    if (ctrl->HasPage(lge)) ctrl->SetSelectedPage(lge);
}

void UIBaseSingle::ClosePanel() {
    std::weak_ptr<UIBaseSingle*> alive = alive_;
    close_panel->onClick().Add([alive](gui::EventContext* ctx) {
        if (auto p = alive.lock(); p && *p) (*p)->close(ctx);
    });
}

void UIBaseSingle::InitEffect() {
    show_act = {Wnd->GetTransition("up_in"), Wnd->GetTransition("left_in")};
    close_act = {Wnd->GetTransition("down_out"), Wnd->GetTransition("right_out")};
    // One draw serves both arrays, so a window that came with \"up_in\" leaves with \"down_out\",
    // and \"left_in\" goes with \"right_out\".
    ran = engine::Random::Range(0, 2);
}

void UIBaseSingle::SetGlobalData(int32_t coin_num, int32_t) {
    if (_CoinBtn) _CoinBtn->SetTitle(std::to_string(coin_num));
}

// Build does not call this. Until a subclass does, _CoinBtn is null and SetGlobalData has nothing
// to update.
void UIBaseSingle::InitCoin() {
    _CoinBtn = nullptr;
    if (!Wnd) return;
    auto btn = Wnd->GetChild("CoinBtn");
    _CoinBtn = btn ? btn->asButton() : nullptr;
    if (!_CoinBtn) return;
    _CoinBtn->onClick().Add([] { Msg::Send(MsgID::OpenShop); });
    _CoinBtn->SetTitle(std::to_string(Msg::GetCoins()));
}

void UIBaseSingle::close(gui::EventContext*) {
    if (auto t = close_act[ran]) {
        if (t->playing()) return;
        // Nothing may be touched while the window leaves.
        if (auto* root = gui::GRoot::inst()) root->SetTouchable(false);
        // Marks one close in progress; finish acts only while this is set.
        closing_ = true;
        std::weak_ptr<UIBaseSingle*> alive = alive_;
        // Handed to both the transition and the delayed call below. Whichever comes first clears
        // closing_, so the second returns without unlocking the screen or removing the window
        // again.
        auto finish = [alive] {
            auto p = alive.lock();
            if (!p || !*p || !(*p)->closing_) return;
            (*p)->closing_ = false;
            if (auto* root = gui::GRoot::inst()) root->SetTouchable(true);
            if ((*p)->Wnd) (*p)->Remove();
        };
        t->Play(finish);
        // A transition whose component goes away early never calls back; the
        // screen must not stay untouchable for it.
        gui::GTween::DelayedCall(t->totalDuration() + 0.1f)->OnComplete(finish);
        return;
    }
    Remove();
}

// DropInstance is called even when no component was built, so that the next Instance can start
// over with a new object.
void UIBaseSingle::Remove() {
    if (Wnd) {
        if (UIRoot::inst) UIRoot::inst->RemoveChild(this);
        else Wnd->Dispose();
        Wnd = nullptr;
    }
    DropInstance();
}
