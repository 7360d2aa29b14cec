#include "games/dice/play/GlobalData.h"

#include "gui/Timers.h"

namespace Dice {

GAME_STATUS GlobalData::GameStatus = GAME_STATUS::NONE;
bool GlobalData::_Start = false;
bool GlobalData::_IsTween = false;
bool GlobalData::_IsMerge = false;
int GlobalData::holdTimer_ = 0;

void GlobalData::HoldOn(float seconds) {
    _IsTween = true;
    // A later hold replaces an earlier one, so the lock ends with the last.
    if (holdTimer_) gui::Timers::Remove(holdTimer_);
    holdTimer_ = gui::Timers::Add(seconds, 1, [] {
        holdTimer_ = 0;
        _IsTween = false;
    });
}

void GlobalData::ResetLocks() {
    if (holdTimer_) gui::Timers::Remove(holdTimer_);
    holdTimer_ = 0;
    GameStatus = GAME_STATUS::NONE;
    _Start = _IsTween = _IsMerge = false;
}

}  // namespace Dice
