#include "shell/misc/ExitWnd.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"

ExitWnd::ExitWnd() : life_(std::make_shared<ExitWnd*>(this)) {}
ExitWnd::~ExitWnd() { *life_ = nullptr; }

bool ExitWnd::OnOpen() {
    auto wnd = _Wnd();
    auto child = [&](const char* name) {
        auto o = _BtmPanel ? _BtmPanel->GetChild(name) : nullptr;
        return o ? o : wnd->GetChild(name);
    };
    if (auto ok = child("OKBtn")) {
        ok->onClick().Add([] {
            // Either answer quits: the ad layer says false at once when no ad may show.
            Msg::ShowInterstitial([](bool) {
                if (engine::Engine* e = engine::Engine::Instance()) e->Quit();
                else engine::Log::Error("ExitWnd: no engine to quit");
            });
        });
    }
    if (auto no = child("NOBtn")) {
        std::weak_ptr<ExitWnd*> life = life_;
        no->onClick().Add([life] {
            if (auto p = life.lock(); p && *p) (*p)->OnCloseBtn(nullptr);
        });
    }
    // "NOBtn" is the way back; the panel's corner button would sit on the long question.
    if (_CloseBtn) _CloseBtn->SetVisible(false);
    return UIBase::OnOpen();
}

void ExitWnd::ChangeLge() {
    if (!_Exist()) return;
    SetTitle("您要退出游戏吗？");
}
