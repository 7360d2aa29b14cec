/*
 * Celebrates a new best score: OnOpen fills in the number, plays the sound and starts the star and
 * victory effects. A tap anywhere closes the window, but only after OnOpened has set opened_, so
 * taps during the opening are ignored.
 */
#include "games/dice/windows/DiceHighScore.h"

#include "framework/bus/Msg.h"
#include "framework/effects/UIGraphMgr.h"
#include "framework/effects/Victory_Left.h"
#include "framework/effects/Victory_Right.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/GameCenter.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"

namespace Dice {

DiceHighScore::DiceHighScore() : life_(std::make_shared<DiceHighScore*>(this)) {}
DiceHighScore::~DiceHighScore() { *life_ = nullptr; }

bool DiceHighScore::OnOpen() {
    auto wnd = _Wnd();
    opened_ = false;
    auto panel = wnd->GetChild("_Panel");
    _Panel = panel ? panel->asCom() : nullptr;
    DiceGame* game = GameCenter::_Game;
    // Without a running game the score reads 0.
    if (_Panel)
        if (auto s = _Panel->GetChild("_Score")) s->SetText(std::to_string(game ? game->_Data._HigthScore : 0));
    Msg::PlaySound("骰子-最高分");
    UIGraphMgr::SetStarGraph(_Panel);
    // The right-hand effect starts at the root's full width, or at 720 when there is no root.
    const float w = gui::GRoot::inst() ? gui::GRoot::inst()->width() : 720.0f;
    Victory_Left::Get(Vector2{0, -500}, 1, 1);
    Victory_Right::Get(Vector2{w, -500}, 1, 1);
    std::weak_ptr<DiceHighScore*> life = life_;
    wnd->onClick().Add([life] {
        if (auto p = life.lock(); p && *p && (*p)->opened_) (*p)->Close();
    });
    return UIBase::OnOpen();
}

void DiceHighScore::OnOpened() { opened_ = true; }

}  // namespace Dice
