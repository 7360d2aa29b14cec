#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace Dice {

// The start of every game: the best score comes in, START pops with its
// sound, and the window closes by itself. It never takes a touch.
class StartEffectWnd : public UIBase {
public:
    StartEffectWnd();
    ~StartEffectWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "GameStart"; }

    void ChangeLge() override;

protected:
    bool OnShow() override;
    bool OnClose() override;

private:
    // Tells the steps of an earlier showing that they are stale.
    uint32_t showing_ = 0;
    std::shared_ptr<StartEffectWnd*> life_;
};

}  // namespace Dice
