#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/bus/Vector2.h"
#include "framework/ui/UIBase.h"

namespace gui {
class GComponent;
class GObject;
class EventContext;
}  // namespace gui

class Els1010;
class ElsAddOneCtrl;
class ElsGroupUI;
class ElsPanelUI;
class One3Box;
namespace ELS_1010_TOOLS {
class OtherPanel;
class Shake;
class ToolsPanel;
}  // namespace ELS_1010_TOOLS

// The block puzzle's window: the board, the tray of three pieces and the
// storage box, the score and the reward bar. The touch surface picks the
// piece nearest to the finger and drives its view.
class ElsAddOneWnd : public UIBase {
public:
    static constexpr int32_t _BoxMax = 4;
    // Where the praise word stands; the bonus text keeps clear of it.
    static inline Vector2 _GoodXY;
    static inline int32_t _SwitchLightCtl = 0;

    explicit ElsAddOneWnd(Els1010& mgr);
    ~ElsAddOneWnd() override;

    bool _UIBatching() const override { return false; }
    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "1010AddOneWnd"; }
    uint8_t _CanShowAdsBanner() const override { return 4; }

    std::unique_ptr<ELS_1010_TOOLS::ToolsPanel> _ToolsPanel;
    std::unique_ptr<ELS_1010_TOOLS::OtherPanel> _OtherPanel;
    std::unique_ptr<ELS_1010_TOOLS::Shake> _Shake;
    std::unique_ptr<One3Box> _One3Box;
    std::unique_ptr<ElsPanelUI> _PanelUI;
    float _DisRect = 0;
    int32_t _SelectIndex = -1;
    bool _IsGameOver = false;
    Vector2 _TouchPanelPos;
    std::array<std::unique_ptr<ElsGroupUI>, 4> _Groups;
    std::array<std::shared_ptr<gui::GObject>, 4> r;
    std::shared_ptr<gui::GComponent> _GamePanel;
    std::shared_ptr<gui::GObject> _TouchPanel;
    int32_t _NeedYindaoBox = -1;
    bool _NeedYindao = false;
    bool isGuide = false;

    void OnTouchBegin(gui::EventContext* ctx);
    void OnTouchUpdate(gui::EventContext* ctx);
    void OnTouchEnd(gui::EventContext* ctx);
    ElsGroupUI* GetGroup(int32_t slot) const;
    void RefashGroup(ElsAddOneCtrl& tray);
    void SwitchBtm(ElsGroupUI* view);
    bool GetDPos(float x, float y, bool hasTargets);
    bool CanPushD() const;
    // The no-move test on the tray as shown; ends the game when nothing fits.
    void GameOver();
    float Gray(bool gray);
    void Update3One(ElsAddOneCtrl& tray);
    void SetScore(int32_t score, int32_t best, int32_t points, int32_t bonus);
    void PlayEffect(int32_t lines);
    void SaveData();
    void ClearAllTips();
    void AddShow(int32_t coins);
    void PlayNoCoin();
    void RefashTools();
    void RefashCoin(int32_t value) override;
    Vector2 _StarPos() const;
    void ShowTaskRed(int32_t count);
    void DataReset(bool guide, int32_t n);
    void ResetYindao();
    void PulseCoinIcon();
    bool OnUpdate(int32_t tick) override;
    void Close() override;
    // The views of every slot are dropped (a new component builds new ones).
    void DropViews();

protected:
    bool OnOpen() override;

private:
    void EndOfGame();
    std::array<ElsGroupUI*, 4> Views() const;
    Els1010& mgr_;
    std::shared_ptr<ElsAddOneWnd*> life_;
    // Counts component builds: steps planned for an older one do nothing.
    uint32_t build_ = 0;
};
