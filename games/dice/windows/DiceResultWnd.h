#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/bus/MsgCallbackRecords.h"
#include "framework/ui/UIBase.h"

namespace Dice {

// The end of a game: the score filling its bar, the best, the experience
// earned; closing it starts a new game through its callback.
class DiceResultWnd : public UIBase {
public:
    DiceResultWnd();
    ~DiceResultWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "DiceResultWnd"; }
    bool _CanCloseForBlank() const override { return false; }

    std::shared_ptr<gui::GButton> _ReplayBtn;
    // Runs once when the window closes.
    MsgCallback _Cbv;

    // The experience a final score earns.
    static int32_t Exp(int32_t score);

    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    std::shared_ptr<DiceResultWnd*> life_;
};

}  // namespace Dice
