/*
 * Drives the registered windows from two sides: OnUpdate ticks those that are also ITime, and bus
 * handlers pass coin and language changes to every entry of _Data. GetLast chooses whose banner
 * value OnUpdate sends. Touches reaching the root component go to ResetIdle, which restarts the
 * idle timer that OnUpdate advances. InitMgr must run once gui::GRoot exists, or the component
 * stays unattached.
 */
#include "framework/ui/UIRoot.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/bus/IMsg.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/ui/GObjectExtension.h"
#include "framework/ui/IAdsStatus.h"
#include "framework/ui/IUI.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"

UIRoot* UIRoot::inst = nullptr;

std::function<void()>& UIRoot::OnTouchMark() {
    // Built on first use and shared by all instances, so a hook can be set before a UIRoot exists
    // and stays set after it is gone.
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& UIRoot::OnIdleTouch() {
    static std::function<void()> hook;
    return hook;
}

UIRoot::UIRoot() = default;

UIRoot::~UIRoot() {
    // Another root may have taken over inst since, and its pointer must survive.
    if (inst == this) inst = nullptr;
}

void UIRoot::InitMgr() {
    inst = this;
    _UIRoot = std::make_shared<gui::GComponent>();
    _UIRoot->SetName("UIRoot");
    // Touches on empty screen still count as the player being there.
    _UIRoot->SetOpaque(true);
    _UIRoot->onTouchBegin().Add([this] { ResetIdle(); });
    _UIRoot->onTouchMove().Add([this] { ResetIdle(); });
    _UIRoot->onTouchEnd().Add([this] { ResetIdle(); });
    _UIRoot->onClick().Add([](gui::EventContext* ctx) {
        // Only a click that something below the root handles makes a sound.
        if (ctx && ctx->clickListenerCount >= 2) Msg::PlaySound("通用点击（界面）");
        if (auto& mark = OnTouchMark()) mark();
    });
    if (auto* root = gui::GRoot::inst()) {
        root->AddChild(_UIRoot);
        _UIRoot->SetSize(root->width(), root->height());
        _UIRoot->AddRelation(gui::RelationType::Width);
        _UIRoot->AddRelation(gui::RelationType::Height);
    }
    Bind(MsgID::RefashCoin, [this](IMsg* m) -> IMsgRst* {
        auto* balance = dynamic_cast<MsgInt*>(m);
        if (!balance) {
            engine::Log::Error("UIRoot: RefashCoin needs a MsgInt record (the balance); ignored");
            return MsgRstInt::Zero();
        }
        int32_t coins = balance->_Value;
        for (size_t i = 0; i < _Data.size(); ++i) _Data[i]->RefashCoin(coins);
        return MsgRstInt::One();
    });
    Bind(MsgID::ChangeLge, [this](IMsg*) -> IMsgRst* {
        for (size_t i = 0; i < _Data.size(); ++i) _Data[i]->ChangeLge();
        return MsgRstInt::One();
    });
}

bool UIRoot::OnUpdate(int32_t tick) {
    // Indexing with a fresh size() stays valid if a tick adds a window; an iterator could dangle.
    for (size_t i = 0; i < _Data.size(); ++i)
        if (auto* t = dynamic_cast<ITime*>(_Data[i])) t->OnUpdate(tick);

    _Time += tick;
    if (_Time > 100) {
        _Time = 0;
        if (IUI* w = GetLast()) {
            auto* ads = dynamic_cast<IAdsStatus*>(w);
            Msg::Send(MsgID::AdsPos, static_cast<int32_t>(ads ? ads->_CanShowAdsBanner() : 4));
        }
    }

    _NoUseTouchTime += tick;
    if (_NoUseTouchTime > 30000) {
        // Steps back instead of to zero, so the notice repeats after about 2.2 s: 30016 becomes
        // 27816.
        _NoUseTouchTime -= 2200;
        Msg::Send(MsgID::NoClicksForLongTime);
        _NoUseEvent = true;
    }
    return true;
}

void UIRoot::ResetIdle() {
    _NoUseTouchTime = 0;
    // The flag lets the hook run once per idle spell; later touches only zero the timer.
    if (_NoUseEvent) {
        _NoUseEvent = false;
        if (auto& hook = OnIdleTouch()) hook();
    }
}

void UIRoot::AddChild(IUI* ui) {
    if (!ui) return;
    if (auto w = ui->_Wnd(); w && _UIRoot) _UIRoot->AddChild(w);
    // A window added again keeps its old place in the order.
    if (std::find(_Data.begin(), _Data.end(), ui) == _Data.end()) _Data.push_back(ui);
}

void UIRoot::RemoveChild(IUI* ui) {
    if (!ui) return;
    if (auto w = ui->_Wnd()) w->Dispose();
    auto it = std::find(_Data.begin(), _Data.end(), ui);
    if (it != _Data.end()) _Data.erase(it);
}

IUI* UIRoot::GetLast() const {
    // Testing before decrementing keeps the unsigned index from wrapping; an empty list gives
    // nullptr.
    for (size_t i = _Data.size(); i-- > 0;) {
        IUI* w = _Data[i];
        if (!w->_IsShow()) continue;
        auto* ads = dynamic_cast<IAdsStatus*>(w);
        if (ads && ads->_CanShowAdsBanner() == 255) continue;
        return w;
    }
    return nullptr;
}
