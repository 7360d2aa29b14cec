#include "shell/settings/SettingWnd.h"

#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/lang/LgeMgr.h"
#include "framework/ui/GObjectExtension.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GTextField.h"
#include "gui/UIPackage.h"

namespace {
bool askBool(MsgID id) {
    IMsgRst* r = Msg::Send(id);
    return r && r->_I() != 0;
}
}  // namespace

SettingWnd::SettingWnd() = default;
SettingWnd::~SettingWnd() = default;

bool SettingWnd::OnOpen() {
    auto wnd = _Wnd();
    auto button = [&](const char* name) -> std::shared_ptr<gui::GButton> {
        auto o = wnd->GetChild(name);
        return o ? o->asButton() : nullptr;
    };
    // The buttons are the window's own children, gone with it, so their
    // listeners capture nothing of the window.
    auto onClick = [](const std::shared_ptr<gui::GButton>& b, std::function<void()> f) {
        if (b) b->onClick().Add([f = std::move(f)] { f(); });
    };
    // A switch shows the manager's current value and, clicked, reports its
    // new state (the click has already toggled it).
    auto toggle = [](const std::shared_ptr<gui::GButton>& b, MsgID status, MsgID change) {
        if (!b) return;
        b->SetSelected(askBool(status));
        std::weak_ptr<gui::GButton> weak = b;
        b->onClick().Add([weak, change] {
            if (auto s = weak.lock()) Msg::Send(change, s->selected() ? 1 : 0);
        });
    };

    _PrivacyBtn = button("_PrivacyBtn");
    onClick(_PrivacyBtn, [] { Msg::Send(MsgID::OpenPrivacyURL); });
    _VibBtn = button("_VibBtn");
    toggle(_VibBtn, MsgID::VibratorStatus, MsgID::OpenVibrator);
    _RateUs = button("_ContactUs");
    onClick(_RateUs, [] { Msg::Send(MsgID::SendEmail); });
    _SoundBtn = button("_SoundBtn");
    toggle(_SoundBtn, MsgID::GetSoundStatus, MsgID::SwitchSoundStatus);
    _MusicBtn = button("_MusicBtn");
    toggle(_MusicBtn, MsgID::GetBgSoundStatus, MsgID::SwitchBgSoundStatus);
    _LanguageBtn = button("_LanguageBtn");
    onClick(_LanguageBtn, [] { Msg::Send(MsgID::OpenLanguageWnd); });
    // The two wide buttons carry long words ("Конфиденциальность"): a smaller face lets them fit.
    for (auto* b : {&_RateUs, &_PrivacyBtn})
        if (*b)
            if (auto t = (*b)->GetChild("title"); t && t->asTextField()) {
                t->asTextField()->SetFontSize(28);
                // Clear of the button's rounded ends.
                t->SetXY(12, t->y());
                t->SetSize((*b)->width() - 24, t->height());
            }
    return UIBase::OnOpen();
}

void SettingWnd::ChangeLge() {
    if (!_Exist()) return;
    SetTitle("设置！");
    if (_SoundBtn) _MText(_SoundBtn, "音效");
    if (_MusicBtn) _MText(_MusicBtn, "音乐");
    if (_VibBtn) _MText(_VibBtn, "震动");
    if (_RateUs) _MText(_RateUs, "好评");
    if (_PrivacyBtn) _MText(_PrivacyBtn, "隐私");
    if (_LanguageBtn) {
        _LanguageBtn->SetTitle(LgeMgr::_CurKey());
        _LanguageBtn->SetIcon(gui::UIPackage::GetItemURL("Game", LgeMgr::_CurLGImgURL()));
    }
}
