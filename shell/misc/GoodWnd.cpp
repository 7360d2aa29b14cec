/*
 * Connects the rating prompt's button and text; a tap sends the store request, which GoodMgr
 * handles, and then closes the window.
 */
#include "shell/misc/GoodWnd.h"

#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "gui/GComponent.h"

GoodWnd::GoodWnd() : life_(std::make_shared<GoodWnd*>(this)) {}
GoodWnd::~GoodWnd() { *life_ = nullptr; }

bool GoodWnd::OnOpen() {
    auto wnd = _Wnd();
    std::weak_ptr<GoodWnd*> life = life_;
    if (auto btn = wnd->GetChild("_GoodBtn")) {
        btn->onClick().Add([life] {
            Msg::Send(MsgID::SendGood);
            if (auto p = life.lock(); p && *p) (*p)->OnCloseBtn(nullptr);
        });
    }
    // The line break is passed in as {0}, so each translation can place it.
    if (auto desc = wnd->GetChild("_DescLab")) MTextFormat(desc, "如果您喜欢我们的游戏，{0}请给我们好评！", "\n");
    return UIBase::OnOpen();
}

void GoodWnd::ChangeLge() {
    if (!_Exist()) return;
    SetTitle("好评");
}
