/*
 * Plays the coin-reward animation when the window opens. Up to three piles set off one after
 * another, and each calls Arrive when it lands. Separately, the end of the "show" transition calls
 * _Cb and closes the window. The delayed steps go through weak pointers, since their targets may
 * be gone by then.
 */
#include "shell/shop/ShowCoinWnd.h"

#include "framework/bus/Msg.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/Transition.h"

ShowCoinWnd::ShowCoinWnd() : life_(std::make_shared<ShowCoinWnd*>(this)) {}
ShowCoinWnd::~ShowCoinWnd() { *life_ = nullptr; }

bool ShowCoinWnd::OnOpen() {
    auto wnd = _Wnd();
    Msg::PlaySound("2048-宝石获得背景");
    // The coin button's centre in the window's own space.
    gui::Vec2 target = wnd->GlobalToLocal({_CoinBtnPos.x, _CoinBtnPos.y});
    std::weak_ptr<ShowCoinWnd*> life = life_;
    const char* names[3] = {"Good1", "Good2", "Good3"};
    for (int i = 0; i < 3; ++i) {
        auto good = wnd->GetChild(names[i]);
        if (!good) continue;
        std::weak_ptr<gui::GObject> g = good;
        gui::Vec2 shrink = i == 2 ? gui::Vec2{23, 25} : gui::Vec2{26, 25};
        // Half the size is subtracted to centre the pile: with the target at x 500, a pile 60 wide
        // moves to 470.
        gui::Vec2 to{target.x - good->width() / 2, target.y - good->height() / 2};
        gui::GTween::DelayedCall(1.3f + 0.1f * static_cast<float>(i))->OnComplete([g, to, shrink, life] {
            auto obj = g.lock();
            if (!obj || obj->isDisposed()) return;
            obj->TweenMove(to, 0.6f)->OnComplete([life] {
                if (auto p = life.lock(); p && *p) (*p)->Arrive();
            });
            // Shrinking begins 0.4 into the 0.6 move and takes 0.2, so both end together. The
            // piles start at 1.3, 1.4 and 1.5, and the first lands at 1.9.
            obj->TweenResize(shrink, 0.2f)->SetDelay(0.4f)->OnComplete([g] {
                if (auto o = g.lock()) o->SetSize(0, 0);
            });
        });
    }
    if (auto title = wnd->GetChild("title")) title->SetText(_Title);
    if (auto show = wnd->GetTransition("show")) {
        show->Play([life] {
            auto p = life.lock();
            if (!p || !*p) return;
            ShowCoinWnd* self = *p;
            if (self->_Cb) self->_Cb(true);
            self->Close();
        });
    }
    return UIBase::OnOpen();
}

// Runs once per pile, so the sound, the vibration and the icon's pulse repeat for each landing.
void ShowCoinWnd::Arrive() {
    Msg::PlaySound("通用金币");
    Msg::Send(MsgID::SetVibrator, 3, 140);
    if (_CoinIcon && !_CoinIcon->isDisposed()) {
        std::weak_ptr<gui::GImage> icon = _CoinIcon;
        _CoinIcon->TweenScale({1.8f, 1.8f}, 0.1f)->OnComplete([icon] {
            if (auto i = icon.lock()) i->TweenScale({1, 1}, 0.1f);
        });
    }
}
