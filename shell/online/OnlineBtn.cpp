/*
 * Runs one countdown, held in statics, for whichever buttons are wrapped. The constructor loads it
 * from the store, OnUpdate takes each tick off it, and at zero the button turns claimable. A click
 * then opens the reward window and restarts the countdown, which the other buttons notice on their
 * next tick.
 */
#include "shell/online/OnlineBtn.h"

#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/ui/GObjectExtension.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"

namespace {
const char* const kStoreKey = "OnlineBtn";
const int32_t kFullTime = 600000;
// The store trails the countdown by about this much, to keep writes rare.
const int32_t kSaveStep = 10001;
}  // namespace

int32_t OnlineBtn::_CurTime = kFullTime;
int32_t OnlineBtn::_SaveTime = kFullTime;

OnlineBtn::OnlineBtn(std::shared_ptr<gui::GButton> button)
    : _Btn(std::move(button)), life_(std::make_shared<OnlineBtn*>(this)) {
    _MaxTime = kFullTime;
    if (_Btn) {
        _UILabel = _Btn->GetChild("title");
        _CliamStatus = _Btn->GetController("_ClaimStatus");
        if (auto r = _Btn->GetChild("_ReceiveBtn"))
            if (auto com = r->asCom()) _ReceiveBtn = com->GetChild("tip");
        // The click handler lives in the gui button, which can outlast this wrapper. It therefore
        // holds a weak pointer to life_, and the destructor also clears the pointer inside.
        std::weak_ptr<OnlineBtn*> life = life_;
        _Btn->onClick().Add([life] {
            if (auto p = life.lock(); p && *p) (*p)->OnClick();
        });
    } else {
        engine::Log::Error("OnlineBtn: no button to wrap");
    }
    if (!_UILabel || !_CliamStatus || !_ReceiveBtn)
        engine::Log::Warning("OnlineBtn: the button lacks \"title\", \"_ClaimStatus\" or \"_ReceiveBtn\"/\"tip\"");
    _MText(_ReceiveBtn, "免费[大]");
    int32_t stored = PlayerPrefsMgr::GetInt(kStoreKey, kFullTime);
    // Both ends are valid: a stored 0 means the gift is due at once, 600000 is a full wait. A
    // value such as -5 falls back to 600000.
    if (stored < 0 || stored > kFullTime) {
        engine::Log::Warning("OnlineBtn: stored time " + std::to_string(stored) + " out of range, starting over");
        stored = kFullTime;
    }
    _CurTime = stored;
    _SaveTime = _CurTime;
}

OnlineBtn::~OnlineBtn() { *life_ = nullptr; }

void OnlineBtn::OnUpdate(int32_t tick) {
    if (_CanClaim) {
        // Another button was claimed meanwhile: this one counts again.
        if (_CurTime > 0) {
            _CanClaim = false;
            if (_CliamStatus) _CliamStatus->SetSelectedIndex(0);
        }
        return;
    }
    // The shared time is replaced by what TimeUI returns, which may fall below zero; the block
    // below pins it to 0.
    _CurTime = _TimeUI.OnUpdate(_UILabel, _CurTime, tick);
    if (_CurTime <= 0) {
        _CanClaim = true;
        _CurTime = 0;
        if (_CliamStatus) _CliamStatus->SetSelectedIndex(1);
        _MText(_UILabel, "领取");
    }
    // Starting from 600000, the first write comes when the time has dropped to 589999 or less.
    if (_SaveTime - _CurTime >= kSaveStep) {
        PlayerPrefsMgr::SetInt(kStoreKey, _CurTime);
        _SaveTime = _CurTime;
    }
}

void OnlineBtn::Refash() {
    _CanClaim = false;
    _CurTime = _SaveTime = kFullTime;
}

void OnlineBtn::OnClick() {
    if (!_CanClaim) return;
    if (_CliamStatus) _CliamStatus->SetSelectedIndex(0);
    Msg::Send(MsgID::OpenOnlineRewardWnd);
    _CanClaim = false;
    // Putting the shared time above zero is also the signal that makes other claimable buttons
    // drop their claim.
    _CurTime = _SaveTime = kFullTime;
    // The new countdown is stored with the claim: a quit right after it must
    // not find the old zero and offer the gift again.
    PlayerPrefsMgr::SetInt(kStoreKey, kFullTime);
}
