/*
 * Announces a new best score of the block puzzle: it fills in the score, plays a sound with a star
 * graph, and half a second later throws confetti from both sides. Taps count only after OnOpened()
 * has set opened_, and OnClose() then runs the action given to Show(). Timers and clicks hold a
 * weak reference to life_, which the destructor nulls, so a late one finds nothing to touch.
 */
#include "games/blocks/ElsBestWnd.h"

#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/effects/UIGraphMgr.h"
#include "framework/effects/Victory_Left.h"
#include "framework/effects/Victory_Right.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"

ElsBestWnd::ElsBestWnd() : life_(std::make_shared<ElsBestWnd*>(this)) {}
ElsBestWnd::~ElsBestWnd() { *life_ = nullptr; }

bool ElsBestWnd::OnOpen() {
    auto wnd = _Wnd();
    opened_ = false;
    auto panel = wnd->GetChild("_Panel");
    _Panel = panel ? panel->asCom() : nullptr;
    if (_Panel)
        if (auto s = _Panel->GetChild("_Score")) {
            IMsgRst* r = Msg::Send(MsgID::ElsMaxScore);
            s->SetText(std::to_string(r ? r->_I() : 0));
        }
    Msg::PlaySound("1010-新奖杯");
    UIGraphMgr::SetStarGraph(_Panel);
    std::weak_ptr<ElsBestWnd*> life = life_;
    gui::GTween::DelayedCall(0.5f)->OnComplete([life] {
        auto p = life.lock();
        if (!p || !*p || !(*p)->_Exist()) return;
        const float w = gui::GRoot::inst() ? gui::GRoot::inst()->width() : 720.0f;
        const float h = gui::GRoot::inst() ? gui::GRoot::inst()->height() : 1280.0f;
        Victory_Right::Get(Vector2{w, -h / 2}, 1, 1);
        Victory_Left::Get(Vector2{0, -h / 2}, 1, 1);
    });
    wnd->onClick().Add([life] {
        if (auto p = life.lock(); p && *p && (*p)->opened_) (*p)->Close();
    });
    return UIBase::OnOpen();
}

void ElsBestWnd::OnOpened() { opened_ = true; }

bool ElsBestWnd::OnClose() {
    UIBase::OnClose();
    // Taken out of the member before the call, so it runs once and a new Show() made inside it is
    // kept.
    auto act = std::move(_Act);
    _Act = nullptr;
    if (act) act();
    return true;
}
