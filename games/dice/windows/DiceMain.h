#pragma once
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace Dice {

class DiceCollect;
class DiceDragDrop;
class DiceFactory;
class DiceGuide;
class DiceMgr;
class DiceUI;

// The dice game's window: board, piece area, score. Built once, kept for the
// run; every show restores the board from the autosave and starts play.
class DiceMain : public UIBase {
public:
    explicit DiceMain(DiceMgr& mgr);
    ~DiceMain() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "DiceMain"; }
    bool _UIBatching() const override { return false; }
    uint8_t _CanShowAdsBanner() const override { return 4; }

    std::unique_ptr<DiceFactory> _Factory;
    std::unique_ptr<DiceDragDrop> _DragDrop;
    std::unique_ptr<DiceUI> _DiceUI;
    std::unique_ptr<DiceCollect> _DiceCollect;
    std::unique_ptr<DiceGuide> _Guide;

    void Start();
    // A new game on the day's layout of marked dice.
    void Daily();
    // The next piece enters.
    void Reftesh();
    void SetTheme(bool IsOpen) override;
    bool OnUpdate(int32_t tick) override;
    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnShow() override;

private:
    void LoadHistory();
    DiceMgr& mgr_;
};

}  // namespace Dice
