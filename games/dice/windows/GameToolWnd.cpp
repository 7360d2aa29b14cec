/*
 * Offers three tools and turns one pick into a message carrying its number, 1 to 3. OnShow decides
 * whether the buttons work and whether they show the video page; OnItem settles the cost, and
 * TweenOut announces the choice and closes. Both read the kGuideTools setting and the current
 * game's counters, so the display and the charge must follow the same conditions. Once a pick is
 * accepted, leaving_ blocks further picks and the close button until the next show.
 */
#include "games/dice/windows/GameToolWnd.h"

#include <string>

#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgID.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/ui/GObjectExtension.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/DiceCollect.h"
#include "games/dice/play/GameCenter.h"
#include "games/dice/views/UIGameTool.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/Transition.h"

namespace Dice {

GameToolWnd::GameToolWnd() : life_(std::make_shared<GameToolWnd*>(this)) {}
GameToolWnd::~GameToolWnd() { *life_ = nullptr; }

bool GameToolWnd::OnOpen() {
    auto wnd = _Wnd();
    _Ctrl = wnd->GetController("status");
    auto item = [&](const char* n) {
        auto o = wnd->GetChild(n);
        return o ? o->asButton() : nullptr;
    };
    _Item1 = item("_Item1");
    _Item2 = item("_Item2");
    _Item3 = item("_Item3");
    std::weak_ptr<GameToolWnd*> life = life_;
    const auto items = Items();
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) {
            engine::Log::Error("GameToolWnd: item _Item" + std::to_string(i + 1) + " is missing");
            continue;
        }
        // Items are numbered from 1 while the array starts at 0, so index 2 reports item 3.
        items[i]->onClick().Add([life, i] {
            if (auto p = life.lock(); p && *p) (*p)->OnItem(static_cast<int32_t>(i) + 1);
        });
    }
    return UIBase::OnOpen();
}

void GameToolWnd::ChangeLge() {
    auto w = _Wnd();
    if (!w) return;
    if (auto t = w->GetChild("_TipsLabel")) _MText(t, "任意选择一个道具");
    SetTitle("道具");
    // Each tool says what it is, and its ribbon that it is free.
    static const char* const kNames[] = {"单个7", "横排炸弹", "竖排炸弹"};
    for (int i = 0; i < 3; ++i) {
        auto item = w->GetChild("_Item" + std::to_string(i + 1));
        auto com = item ? item->asCom() : nullptr;
        if (!com) continue;
        if (auto n = com->GetChild("name")) _MText(n, kNames[i]);
        if (auto f = com->GetChild("freeLab")) _MText(f, "免费[大]");
    }
}

bool GameToolWnd::OnShow() {
    leaving_ = false;
    if (_Ctrl) _Ctrl->SetSelectedIndex(0);
    _SelectedIndex = 0;
    ChangeLge();
    DiceGame* game = GameCenter::_Game;
    const bool guided = PlayerPrefsMgr::GetInt(DiceCollect::kGuideTools, 0) == 1;
    const bool video = guided && game && game->_Data._FreeRocket <= 0;
    // Before the first tool is taken, the buttons work whatever the score. Afterwards
    // _CollectScore must reach kFull, even when free uses remain.
    const bool enabled = !guided || (game && game->_Data._CollectScore >= DiceCollect::kFull);
    for (auto& b : Items()) {
        if (!b) continue;
        b->SetSelected(false);
        if (auto f = b->GetController("_Free")) f->SetSelectedIndex(video ? 1 : 0);
        b->SetEnabled(enabled);
    }
    return UIBase::OnShow();
}

void GameToolWnd::OnCloseBtn(gui::EventContext* context) {
    if (leaving_) return;
    // Closing without a pick leaves 0, the value for no tool.
    _SelectedIndex = 0;
    UIBase::OnCloseBtn(context);
}

void GameToolWnd::OnItem(int32_t item) {
    DiceGame* game = GameCenter::_Game;
    if (leaving_ || !game) return;
    // The item's radio binding has already turned "status" to its page.
    const int32_t picked = _Ctrl && _Ctrl->selectedIndex() > 0 ? _Ctrl->selectedIndex() : item;
    if (PlayerPrefsMgr::GetInt(DiceCollect::kGuideTools, 0) == 1) {
        if (game->_Data._FreeRocket <= 0) {
            std::weak_ptr<GameToolWnd*> life = life_;
            // The answer can arrive after the window or game has gone, or after another pick was
            // accepted, so everything is checked again. _CollectScore is cleared only for a
            // watched video; a refusal leaves the window open and the score intact.
            Msg::ShowVideo([life, picked](bool watched) {
                auto p = life.lock();
                if (!watched || !p || !*p || (*p)->leaving_ || !GameCenter::_Game) return;
                GameCenter::_Game->_Data._CollectScore = 0;
                (*p)->TweenOut(picked);
            });
            return;
        }
        // With one free use left, this pick takes it to 0 and the next show turns the buttons to
        // their video page.
        game->_Data._FreeRocket -= 1;
        game->_Data._CollectScore = 0;
        TweenOut(picked);
        return;
    }
    game->_Data._CollectScore = 0;
    // The first tool leaves _FreeRocket untouched; storing 1 here sends later picks through the
    // branch above.
    PlayerPrefsMgr::SetInt(DiceCollect::kGuideTools, 1);
    TweenOut(picked);
}

void GameToolWnd::TweenOut(int32_t item) {
    // Set before the fade, during which the buttons could still be clicked and a second tool
    // taken.
    leaving_ = true;
    _SelectedIndex = item;
    // item must be 1 to 3, as it indexes the array directly after subtracting 1.
    const auto items = Items();
    if (auto b = items[static_cast<size_t>(item - 1)]) {
        auto icon = b->GetChild("icon");
        // The flight starts from the icon's centre: an 80 by 60 icon gives the local point (40,
        // 30), which is then converted to global coordinates.
        auto from = icon ? icon->LocalToGlobal({icon->width() / 2, icon->height() / 2})
                         : b->LocalToGlobal({b->width() / 2, b->height() / 2});
        UIGameTool::Get(from.x, from.y, item);
    }
    // OnItem has already zeroed _CollectScore, so listeners that read it now see the spent value.
    Msg::Send(MsgID::DiceRefreshScore);
    std::weak_ptr<GameToolWnd*> life = life_;
    auto done = [life] {
        auto p = life.lock();
        if (!p || !*p) return;
        Msg::Send(MsgID::SelectedDiceTool, (*p)->_SelectedIndex);
        (*p)->Close();
    };
    auto fade = _Wnd() ? _Wnd()->GetTransition("fade") : nullptr;
    if (fade)
        fade->Play(done);
    else
        done();
}

}  // namespace Dice
