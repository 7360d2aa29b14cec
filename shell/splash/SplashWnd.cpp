/*
 * Holds the first window open until its "show" transition has ended and the table status is
 * reported as true, then sends the start messages and closes. OnShow arms a flag that OnUpdate
 * polls on each tick. The managers are initialised before the main window is asked to open.
 */
#include "shell/splash/SplashWnd.h"

#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "gui/GComponent.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/Transition.h"
#include "gui/UIPackage.h"
#include "services/platform/SDKUtils.h"

bool SplashWnd::OnShow() {
    // Counts this launch for the app-open ads.
    if (ISDKUtils* sdk = SDKUtils::inst()) sdk->SetAbOpen(true);
    if (auto show = _Wnd() ? _Wnd()->GetTransition("show") : nullptr) {
        // The window lives for the run (its logic keeps it), so `this` outlasts the transition.
        show->Play([this] { _CanClose = true; });
    } else {
        // With no transition to end, nothing else would set the flag and OnUpdate would wait for
        // good.
        _CanClose = true;
    }
    return UIBase::OnShow();
}

bool SplashWnd::OnUpdate(int32_t tick) {
    if (_CanClose && !started_) {
        IMsgRst* ready = Msg::Send(MsgID::GetTableStatus);
        if (ready && ready->_B()) {
            started_ = true;
            Msg::Send(MsgID::InitMgrCtrl);
            Msg::Send(MsgID::OpenMain);
            // The callback captures nothing, so it may fire after this window has closed.
            gui::GTween::DelayedCall(0.1f)->OnComplete([] { Msg::Send(MsgID::AutoOpenWnd); });
            Close();
        }
    }
    return UIBase::OnUpdate(tick);
}

bool SplashWnd::OnClose() {
    bool r = UIBase::OnClose();
    gui::UIPackage::RemovePackage("UI/SplashWnd");
    return r;
}
