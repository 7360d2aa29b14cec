#pragma once
#include <cstdint>
#include <memory>

#include "framework/bus/Vector2.h"
#include "games/blocks/Tools_AddTile.h"
#include "games/blocks/Tools_RewardBar.h"

namespace gui {
class GComponent;
}

class ElsAddOneWnd;

namespace ELS_1010_TOOLS {

// The reward bar and the storage box of the block window.
class ToolsPanel {
public:
    ToolsPanel(const std::shared_ptr<gui::GComponent>& wnd, ElsAddOneWnd& owner);

    std::unique_ptr<Tools_AddTile> _AddTile;
    std::unique_ptr<Tools_RewardBar> _RewardBar;

    // The cell points fill the bar at once, the line bonus a moment later.
    void SetBar(int32_t points, int32_t bonus);
    Vector2 _StarPos() const { return _RewardBar->_StarPos(); }
    void SetPushBlock(int32_t page) { _AddTile->SetPushBlock(page); }
    int32_t GetPushBlock() const { return _AddTile->GetPushBlock(); }
    bool GetDPos(float x, float y, bool hasTargets, float boxX, float boxY, float boxWidth, bool slotFree) {
        return _AddTile->GetDPos(x, y, hasTargets, boxX, boxY, boxWidth, slotFree);
    }
    void PlayAddTileCoin(int32_t value) { _AddTile->PlayAddTileCoin(value); }
    void PlayNoCoin() { _AddTile->PlayNoCoin(); }
    void Reset() { _RewardBar->InitBar(0, 0); }
    // No tool of this panel depends on the coins.
    void Refash() {}
};

}  // namespace ELS_1010_TOOLS
