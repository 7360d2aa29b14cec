/*
 * Flies a pooled tool icon from a given screen point to the shared point _Target in one second.
 * Get checks the tool number, takes an object from the pool and notes its lease; Fly then has Make
 * prepare the button, picks the icon and starts the tween. The end of the tween gives the object
 * back under that lease, with no callback to the caller.
 */
#include "games/dice/views/UIGameTool.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/Msg.h"
#include "framework/pools/PoolsMgr.h"
#include "games/dice/play/DiceDataMgr.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/Transition.h"
#include "gui/UIPackage.h"

Vector2 UIGameTool::_Target{360, 1030};

UIGameTool::UIGameTool() = default;

UIGameTool::~UIGameTool() {
    if (_Com) gui::GTween::Kill(_Com);
    if (_Com) _Com->Dispose();
}

void UIGameTool::Make() {
    if (_Com && gen_ == Dice::DiceDataMgr::_Generation) return;
    if (_Com) _Com->Dispose();
    gen_ = Dice::DiceDataMgr::_Generation;
    auto o = gui::UIPackage::CreateObject("Game", "_ToolBtn");
    _Com = o ? o->asButton() : nullptr;
    if (!_Com) {
        engine::Log::Error("UIGameTool: button \"_ToolBtn\" of package \"Game\" is missing");
        _Com = std::make_shared<gui::GButton>();
    }
    _Com->SetTouchable(false);
    _Com->SetPivot(0.5f, 0.5f, true);
    _Com->SetRenderLayer(AppParam::_CoinTopLayer);
}

UIGameTool* UIGameTool::Get(float x, float y, int32_t tool) {
    // Checked before the pool is asked, so a bad number takes nothing out of it. Callers must
    // expect null here as well as from an empty pool.
    if (tool < 1 || tool > 3) {
        engine::Log::Warning("UIGameTool: no tool " + std::to_string(tool) + "; nothing flies");
        return nullptr;
    }
    auto* d = static_cast<UIGameTool*>(PoolsMgr::Get(PoolType::UIGameTool));
    if (!d) return nullptr;
    d->lease_ = d->PoolLease();
    d->Fly(x, y, tool);
    return d;
}

void UIGameTool::Fly(float x, float y, int32_t tool) {
    Make();
    Msg::PlaySound("结算宝箱星星");
    if (auto* root = gui::GRoot::inst()) root->AddChild(_Com);
    _Com->SetSelected(true);
    _Com->SetVisible(true);
    _Com->SetXY(x, y);
    // Tools count from 1 and controller pages from 0: tool 3 shows page 2.
    if (auto c = _Com->GetController("status")) c->SetSelectedIndex(tool - 1);
    if (auto t = _Com->GetTransition("fade")) t->Play();
    const uint32_t lease = lease_;
    _Com->TweenMove({_Target.x, _Target.y}, 1.0f)->OnComplete([this, lease] { PoolsMgr::Reset(this, lease); });
}

void UIGameTool::Reset() {
    if (!_Com) return;
    // The tween has to end before the icon is hidden, or a flight cut short would go on moving a
    // button that is back in the pool.
    gui::GTween::Kill(_Com);
    _Com->SetVisible(false);
    if (auto t = _Com->GetTransition("reset")) t->Play();
}

void UIGameTool::Dispose() {
    if (_Com) gui::GTween::Kill(_Com);
    if (_Com) _Com->Dispose();
    _Com = nullptr;
}
