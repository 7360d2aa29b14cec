/*
 * Binds the buttons of a pause window when it opens and turns its close into the next step for the
 * game. Continue, restart and home differ only in the status that CloseWith records; OnClose reads
 * it and either sends Play or asks for an interstitial, whose callback runs OnRestart or OnHome.
 * Derived windows change the outcome by overriding those two, or drop a button by emptying its
 * binder. Clicks and ad callbacks reach the window through life_, so one that arrives after its
 * destruction does nothing.
 */
#include "shell/pause/PauseWnd.h"

#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"

// life_ points to a cell holding this window's address, and callbacks keep weak references to it.
// The destructor also clears the cell, so a callback that has it locked at that moment sees null.
PauseWnd::PauseWnd() : life_(std::make_shared<PauseWnd*>(this)) {}
PauseWnd::~PauseWnd() { *life_ = nullptr; }

namespace {
// A request that nobody answers counts as off, the same as an answer of 0.
bool statusOf(MsgID id) {
    IMsgRst* r = Msg::Send(id);
    return r && r->_I() != 0;
}
}  // namespace

std::shared_ptr<gui::GButton> PauseWnd::Button(const std::string& name) const {
    auto wnd = _Wnd();
    if (!wnd) return nullptr;
    auto o = wnd->GetChild(name);
    return o ? o->asButton() : nullptr;
}

// The listener takes the window as an argument, so f must be a lambda without captures to convert
// to a plain function pointer. A missing button is skipped, which lets one binder serve components
// that lack it.
void PauseWnd::OnClick(const std::shared_ptr<gui::GButton>& b, void (*f)(PauseWnd&)) {
    if (!b) return;
    std::weak_ptr<PauseWnd*> life = life_;
    b->onClick().Add([life, f] {
        if (auto p = life.lock(); p && *p) f(**p);
    });
}

void PauseWnd::Continue() {
    OnClick(Button("_ContinueBtn"), [](PauseWnd& w) { w.CloseWith(PauseStatus::None); });
}

void PauseWnd::MusicBtn() {
    _MusicBtn = Button("_MusicBtn");
    if (!_MusicBtn) return;
    _MusicBtn->SetSelected(statusOf(MsgID::GetBgSoundStatus));
    // Reads the button after the click has toggled it: music that was on sends 0.
    OnClick(_MusicBtn, [](PauseWnd& w) { Msg::Send(MsgID::SwitchBgSoundStatus, w._MusicBtn->selected() ? 1 : 0); });
}

void PauseWnd::SoundBtn() {
    _SoundBtn = Button("_SoundBtn");
    if (!_SoundBtn) return;
    _SoundBtn->SetSelected(statusOf(MsgID::GetSoundStatus));
    OnClick(_SoundBtn, [](PauseWnd& w) { Msg::Send(MsgID::SwitchSoundStatus, w._SoundBtn->selected() ? 1 : 0); });
}

void PauseWnd::PhbBtn() {
    _PhbBtn = Button("_PhbBtn");
    OnClick(_PhbBtn, [](PauseWnd&) { Msg::Send(MsgID::OpenSourcePhb); });
}

void PauseWnd::RestartBtn() {
    OnClick(Button("_RestartBtn"), [](PauseWnd& w) { w.CloseWith(PauseStatus::Restart); });
}

void PauseWnd::HomeBtn() {
    OnClick(Button("_HomeBtn"), [](PauseWnd& w) { w.CloseWith(PauseStatus::Home); });
}

void PauseWnd::ShareBtn() {
    _ShareBtn = Button("_ShareBtn");
    OnClick(_ShareBtn, [](PauseWnd&) { Msg::Send(MsgID::OnShare); });
}

void PauseWnd::TaskBtn() {
    _TaskBtn = Button("_TaskBtn");
    _Redstatus = _TaskBtn ? _TaskBtn->GetController("redstatus") : nullptr;
    // Matches the untouched title of a new component, so OnUpdate writes the number once it
    // differs from 0.
    _RedNum = 0;
    // A plain record: the task window resumes the game when it closes.
    OnClick(_TaskBtn, [](PauseWnd&) { Msg::Send(MsgID::OpenTaskWnd); });
}

void PauseWnd::InitVib() {
    _VibBtn = Button("_VibBtn");
    if (!_VibBtn) return;
    _VibBtn->SetSelected(statusOf(MsgID::VibratorStatus));
    OnClick(_VibBtn, [](PauseWnd& w) { Msg::Send(MsgID::OpenVibrator, w._VibBtn->selected() ? 1 : 0); });
}

void PauseWnd::OnRestart() { Msg::Send(MsgID::LaunchRestart); }
void PauseWnd::OnHome() { Msg::Send(MsgID::LaunchClose); }

// Handles are cleared before the binders run, because a derived window's empty binder would
// otherwise leave one from the previous opening in place.
bool PauseWnd::OnOpen() {
    // The component is new at every pause, so every handle is looked up again.
    _TaskBtn = _ShareBtn = _MusicBtn = _SoundBtn = _PhbBtn = _VibBtn = nullptr;
    _Redstatus = nullptr;
    Continue();
    MusicBtn();
    SoundBtn();
    PhbBtn();
    RestartBtn();
    HomeBtn();
    ShareBtn();
    TaskBtn();
    InitVib();
    return UIBase::OnOpen();
}

bool PauseWnd::OnShow() {
    // Forgets the reason for the last close. Without this, a window once closed for home and then
    // closed without CloseWith would go home again instead of resuming.
    _PauseStatus = PauseStatus::None;
    return UIBase::OnShow();
}

void PauseWnd::ChangeLge() { SetTitle("暂停[大]"); }

// Polls the claimable count on each tick while the window exists. The controller is set every
// time, but the title only on a change, so a steady 3 is written once.
bool PauseWnd::OnUpdate(int32_t tick) {
    if (_TaskBtn && _Exist()) {
        int32_t c = Msg::GetTaskRed();
        if (_Redstatus) _Redstatus->SetSelectedIndex(c > 0 ? 1 : 0);
        if (c != _RedNum) {
            _TaskBtn->SetTitle(std::to_string(c));
            _RedNum = c;
        }
    }
    return UIBase::OnUpdate(tick);
}

void PauseWnd::CloseWith(PauseStatus s) {
    // Must be set before Close, as the close hook chooses its branch from it.
    _PauseStatus = s;
    Close();
}

bool PauseWnd::OnClose() {
    // The interstitial may answer during the call or long after the close, so its callbacks hold
    // the weak cell and not this.
    std::weak_ptr<PauseWnd*> life = life_;
    switch (_PauseStatus) {
        case PauseStatus::None:
            Msg::Send(MsgID::Play);
            break;
        // A refused or failed interstitial still restarts or goes home.
        case PauseStatus::Restart:
            Msg::ShowInterstitial([life](bool) {
                if (auto p = life.lock(); p && *p) (*p)->OnRestart();
            });
            break;
        case PauseStatus::Home:
            Msg::ShowInterstitial([life](bool) {
                if (auto p = life.lock(); p && *p) (*p)->OnHome();
            });
            break;
    }
    return UIBase::OnClose();
}
