#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/bus/Vector2.h"
#include "games/blocks/model/ElsPos.h"
#include "games/blocks/model/ElsPreview.h"
#include "games/blocks/model/ElsStep.h"

namespace gui {
class GComponent;
class EventContext;
}  // namespace gui

class ElsGroupBase;
class ElsPanelUI;
class ElsUnitUI;

// The drawn tray piece: lifted by a touch, held above the finger, previewed
// on the board where it would snap, dropped there, into the storage box, or
// slid home.
class ElsGroupUI {
public:
    enum class TouchState : int32_t { IDLE = -1, TOUCHED = 0, MOVING = 1, RELEASED = 2 };

    static constexpr float _SmaillSize = 0.5f;
    static constexpr float _RunScale = 0.85f;
    // Where the piece is held relative to the finger.
    static inline Vector2 _TouchOffSetY{0, -220};

    explicit ElsGroupUI(const std::shared_ptr<gui::GComponent>& panelRoot);
    ~ElsGroupUI();
    ElsGroupUI(const ElsGroupUI&) = delete;
    ElsGroupUI& operator=(const ElsGroupUI&) = delete;

    int32_t _ColorIndex = 0;
    int32_t _Solt = 0;
    Vector2 _BigOffSetData;
    std::shared_ptr<gui::GComponent> _Root;
    std::shared_ptr<gui::GComponent> _PanelRoot;
    Vector2 _TouchPos;
    Vector2 _StartPos;
    TouchState _OnTouch = TouchState::IDLE;
    bool _PushD = false;
    // The piece was used, or the view holds none.
    bool _Release = true;
    std::optional<ElsPos> _MinDisUnit;
    ElsPreview _Preview;
    std::vector<ElsUnitUI*> _ContentUnits;
    std::vector<ElsUnitUI*> _NeedDestroy;
    int32_t _RotateIndex = 0;
    // The model piece this view shows.
    ElsGroupBase* _Piece = nullptr;
    // The board the piece is previewed on.
    ElsPanelUI* _Panel = nullptr;

    const ElsRotation& _Offset() const;
    // The anchor cell's position in the game panel.
    Vector2 XY() const;
    bool Confirmed() const { return _Preview.Confirmed(); }

    void Refash(int32_t slot, ElsGroupBase* piece, float x, float y, bool slide);
    void OnMoveBegin(Vector2 point);
    void OnMoveUpdate(Vector2 point);
    void OnMoveEnd(gui::EventContext* ctx);
    void Check();
    void InitPos(bool back);
    void ShowGroup(float x, float y, int32_t slot);
    void SetGray(bool gray);
    void Reset();
    void ReadyReset();

private:
    void GTouchRelease();
    void Withdraw();
    Vector2 ToPanel(Vector2 global) const;
    void ReleaseParked();
    // Bumped by every rebuild and reset, so that steps planned for an
    // earlier piece do nothing.
    uint32_t gen_ = 0;
    std::shared_ptr<ElsGroupUI*> life_;
};
