#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/bus/Vector2.h"
#include "games/blocks/model/ElsPos.h"

namespace gui {
class GComponent;
}

class ElsBoard;
class ElsGroupUI;
class ElsUnitUI;
struct ElsPlacement;

// The drawn board: one cell view per model cell, the clear animation, the
// idle hint and the tutorial boards. The rules live in the model it shows.
class ElsPanelUI {
public:
    ElsPanelUI(ElsBoard& model, const std::shared_ptr<gui::GComponent>& root, float offX, float offY);
    ~ElsPanelUI();
    ElsPanelUI(const ElsPanelUI&) = delete;
    ElsPanelUI& operator=(const ElsPanelUI&) = delete;

    // How often a board was reset since launch; picks the idle delay.
    static inline int32_t _PlayerNum = 0;

    ElsBoard& _Model;
    std::shared_ptr<gui::GComponent> _Root;
    Vector2 _PanelOffset;
    std::array<std::array<ElsUnitUI*, 10>, 10> _Datas{};
    // The marked cells of the hint; empty with _HasTips false when none is shown.
    std::vector<ElsPos> _Tips;
    bool _HasTips = false;
    int32_t _Time = 0;

    int32_t NOUSE_TIME() const;
    // Reads the stored board into the model and shows it. Blocked cells stay
    // only on a tutorial board.
    void LoadData(bool isGuide);
    void SaveData();
    // A new game or tutorial step: the stored board is deleted and every cell emptied.
    void Reset();
    // Every cell shows the model again.
    void Sync();
    // The free cell a piece's anchor (in game-panel coordinates) snaps to.
    std::optional<ElsPos> GetMinDis(Vector2 anchor) const;
    Vector2 CellPos(int32_t x, int32_t y) const;
    // The clear of a placement: each line cell bursts from a copy of itself.
    void PlayClear(const ElsPlacement& placement);
    // The grey of the end of a game, cell by cell in the given order; the total time.
    float Gray(bool gray, const std::vector<int32_t>& order);

    void TimeUpdate(const std::array<ElsGroupUI*, 4>& views, bool isGuide);
    void ResetTime();
    void ClearAllTips();
    void SetTips(const std::vector<ElsPos>& cells);
    // Marks the piece's place when it has exactly one.
    void OnlyOnce(const ElsGroupUI& view);
    // Global position of the centre cell (the tutorial hand's target).
    Vector2 _CenterBlock() const;

private:
    ElsUnitUI* Cell(ElsPos p) const { return _Datas[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)]; }
    std::vector<ElsPos> allConfirm1_;
};
