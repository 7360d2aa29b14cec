#pragma once
#include <memory>

#include "framework/boot/ITime.h"
#include "framework/game/GameCoreBase.h"

namespace Dice {

class DiceHighScore;
class DiceNullStep;
class DiceResultWnd;

// Opens the no-move notice, the result window and the best-score window;
// each is made on first use and kept.
class DiceResultMgr : public GameCoreBase, public ITime {
public:
    DiceResultMgr();
    ~DiceResultMgr() override;

    std::unique_ptr<DiceResultWnd> _Wnd;
    std::unique_ptr<DiceNullStep> _NullStep;
    std::unique_ptr<DiceHighScore> _HighScoreWnd;

    void InitMgr() override;
    bool OnUpdate(int32_t tick) override { return GameCoreBase::OnUpdate(tick); }
};

}  // namespace Dice
