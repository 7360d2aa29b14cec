/*
 * Fills the invitation with its texts, adds a flash to the button's background and connects the
 * button. A tap sends OnShare, which ShareMgr handles, and then closes the window.
 */
#include "shell/misc/ShareFriendWnd.h"

#include "framework/bus/Msg.h"
#include "framework/theme/ShaderUtils.h"
#include "framework/ui/GObjectExtension.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"

ShareFriendWnd::ShareFriendWnd() : life_(std::make_shared<ShareFriendWnd*>(this)) {}
ShareFriendWnd::~ShareFriendWnd() { *life_ = nullptr; }

bool ShareFriendWnd::OnOpen() {
    SetTitle("与朋友一起玩！");
    auto wnd = _Wnd();
    std::weak_ptr<ShareFriendWnd*> life = life_;
    if (auto btn = wnd->GetChild("_ShareBtn")) {
        auto com = btn->asCom();
        auto bg = com ? com->GetChild("bgimg") : nullptr;
        // The effect is optional: without a "bgimg" child that is an image, the button still gets
        // its text and listener.
        if (auto img = bg ? bg->asImage() : nullptr) Morrowfen::ShaderUtils::SetFlash(img.get(), 135, 0.05f, 3.3f, 3);
        _MText(btn, "现在分享！");
        btn->onClick().Add([life] {
            // Sent before the life check, so sharing doesn't depend on the window still existing.
            Msg::Send(MsgID::OnShare);
            if (auto p = life.lock(); p && *p) (*p)->OnCloseBtn(nullptr);
        });
    }
    if (auto desc = wnd->GetChild("_DescLab2")) _MText(desc, "这是一个很棒的游戏！");
    return UIBase::OnOpen();
}
