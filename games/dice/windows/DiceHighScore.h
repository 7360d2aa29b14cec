#pragma once
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace Dice {

// The new-best celebration over the result window; a tap closes it once it is in.
class DiceHighScore : public UIBase {
public:
    DiceHighScore();
    ~DiceHighScore() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "HightScoreWnd"; }
    bool _UIBatching() const override { return false; }

    std::shared_ptr<gui::GComponent> _Panel;

protected:
    bool OnOpen() override;
    void OnOpened() override;

private:
    bool opened_ = false;
    std::shared_ptr<DiceHighScore*> life_;
};

}  // namespace Dice
