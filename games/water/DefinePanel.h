#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/bus/Vector2.h"
#include "games/water/model/BottleGroup.h"

namespace gui {
class EventContext;
class GComponent;
class GObject;
}  // namespace gui

namespace WaterSort {

class DefineUI;
class GameWnd;

// The board view: lays the bottles out, turns taps into lifts and pours, and
// tells the manager when the last pour has settled.
class DefinePanel {
public:
    DefinePanel(GameWnd* wnd, const std::shared_ptr<gui::GComponent>& com);
    ~DefinePanel();
    DefinePanel(const DefinePanel&) = delete;
    DefinePanel& operator=(const DefinePanel&) = delete;

    std::vector<DefineUI*> _Defines;
    GameWnd* _GameWnd = nullptr;
    std::shared_ptr<gui::GComponent> _Root;
    std::shared_ptr<gui::GObject> _Center;
    Vector2 _CenterPos;
    DefineUI* _Select = nullptr;
    int32_t _GuideIndex = -1;

    void Sync2UI(const BottleGroup& board);
    void RefashTheme(const BottleGroup& board);
    void RefashData(const BottleGroup& board);
    void OnUpdate(int32_t tick);
    void Reset();
    bool _HavePoureding() const;
    void SetWin();
    void Sync2Data();
    void OnClick(gui::EventContext* ctx);
    // Taps at a point of the board root (what a player's tap would hit there).
    void TapAt(Vector2 local);
    void ArrowRemoved();

    void OnWaterGuide1(int32_t i);
    void OnWaterGuide2(int32_t i);
    void ShowBigArrow();

    void TestPullBottle(int32_t dir, int32_t t);
    void OnTestPourWaterEffect();
    void OnTestNormalWaterEffect();

private:
    void CheckScale(const BottleGroup& board);
    void InitDefine(const BottleGroup& board, bool fadeNew);
    DefineUI* Nearest(Vector2 local) const;
    std::vector<Vector2> cells_;
    std::vector<int32_t> tileX_, tileY_, screen_;
    std::shared_ptr<int> life_;
};

}  // namespace WaterSort
