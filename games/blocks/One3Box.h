#pragma once
#include <array>
#include <memory>

namespace gui {
class GComponent;
class GObject;
}  // namespace gui

class ElsAddOneCtrl;
class ElsGroupUI;
class ElsPanelUI;

// The three boxes over the board from which the revive pieces fly into the tray.
class One3Box {
public:
    explicit One3Box(const std::shared_ptr<gui::GComponent>& wnd);

    std::array<std::shared_ptr<gui::GObject>, 3> _P;

    void Update3One(ElsAddOneCtrl& tray, std::array<std::unique_ptr<ElsGroupUI>, 4>& views,
                    const std::shared_ptr<gui::GComponent>& gamePanel, ElsPanelUI* board,
                    const std::array<std::shared_ptr<gui::GObject>, 4>& boxes);
};
