#pragma once
#include <cstdint>
#include <memory>

#include "framework/bus/Vector2.h"
#include "framework/pools/IPool.h"
#include "games/blocks/model/ElsStatus.h"

namespace gui {
class Controller;
class GComponent;
class Transition;
}  // namespace gui

struct ElsCell;

// One drawn cell: a board cell, a cell of a tray piece or a short-lived copy
// that bursts when a line clears. Pooled; its button is made once and kept.
class ElsUnitUI : public IPool {
public:
    enum class Tips : int32_t { NONE = 0, TIPS = 1 };

    ElsUnitUI() : life_(std::make_shared<ElsUnitUI*>(this)) {}
    ~ElsUnitUI() override;

    std::shared_ptr<gui::GComponent> box;
    int32_t _Index = -1;
    int32_t _X = -1;
    int32_t _Y = -1;
    int32_t _MinDisBom = 9999;
    std::shared_ptr<gui::Controller> _CtrlStatus;
    std::shared_ptr<gui::Controller> _Color;
    std::shared_ptr<gui::Controller> _TipsCtrl;
    std::shared_ptr<gui::Transition> _TipsTransition;
    int32_t __ColorIndex = 0;
    int32_t _MColored = 0;
    Tips tips = Tips::NONE;

    // A cell from the pool, set up in parent at (posX, posY) with the colour.
    static ElsUnitUI* Get(int32_t index, int32_t x, int32_t y, const std::shared_ptr<gui::GComponent>& parent,
                          float posX, float posY, int32_t colour);

    ElsStatus _Status() const;
    void _Status(ElsStatus s);
    void _Colored(int32_t c);
    void _Tips(Tips t);
    void _Gray(bool gray);
    // Shows a board cell as the model holds it.
    void Show(const ElsCell& cell);
    // A copy in the same place showing what this cell shows, for its burst.
    ElsUnitUI* Clone() const;
    // The burst after (_MinDisBom + 2) * 0.04 s.
    void BeginCarsh();
    void SetGray(float delay, bool gray);
    void SetScale(float s);
    // Moves the button to the grandparent, parked out of sight.
    void ResetToParent();
    // Position in the parent, and the button's centre in global coordinates.
    Vector2 xy() const;
    Vector2 _GlobalCenter() const;

    PoolType _PoolType() const override { return PoolType::ElsUnitUI; }
    void Reset() override;
    void Dispose() override { Reset(); }
    bool _Reseted() const override { return _Reseted_; }
    void _Reseted(bool value) override { _Reseted_ = value; }

private:
    void Build();
    void Carsh(uint32_t lease);
    bool _Reseted_ = false;
    // A pool at its limit deletes what it is given back; delayed steps check this first.
    std::shared_ptr<ElsUnitUI*> life_;
};
