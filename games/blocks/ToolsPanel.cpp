/*
 * Creates the storage box and the reward bar on the same window and passes the points on to the
 * bar; an amount of zero is not sent at all.
 */
#include "games/blocks/ToolsPanel.h"

namespace ELS_1010_TOOLS {

ToolsPanel::ToolsPanel(const std::shared_ptr<gui::GComponent>& wnd, ElsAddOneWnd& owner)
    : _AddTile(std::make_unique<Tools_AddTile>(wnd)), _RewardBar(std::make_unique<Tools_RewardBar>(wnd, owner)) {}

void ToolsPanel::SetBar(int32_t points, int32_t bonus) {
    if (points != 0) _RewardBar->SetBar(points, 0);
    if (bonus != 0) _RewardBar->SetBar(bonus, 1.2f);
}

}  // namespace ELS_1010_TOOLS
