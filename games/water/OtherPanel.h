#pragma once
#include <cstdint>
#include <memory>

namespace gui {
class Controller;
class EventContext;
class GButton;
class GComponent;
class GObject;
class Transition;
}  // namespace gui

namespace WaterSort {

class GameWnd;

// The buttons and texts around the board: pause, undo, extra bottle,
// restart, skip, the level title and rank.
class OtherPanel {
public:
    OtherPanel(GameWnd* wnd, const std::shared_ptr<gui::GComponent>& com);
    ~OtherPanel();

    GameWnd* _GameWnd = nullptr;
    std::shared_ptr<gui::GButton> _PauseBtn, _RefashBtn, _BackBtn, _AddBtn, _SkipBtn;
    std::shared_ptr<gui::GObject> _CoinTitle, _Title, _Rank;
    std::shared_ptr<gui::Controller> _BackModel, _AddModel, _AddLight;
    std::shared_ptr<gui::Transition> _ShowSkip, _HideSkip;
    int32_t _BackNum = 0;

    void RefreshButtons();
    void SetAddTip(bool on);
    void SetTitle();

    void OnPause();
    void OnBack(gui::EventContext* ctx);
    void OnAdd();
    void OnRefash(gui::EventContext* ctx);
    void OnSkip();

private:
    bool Busy();
    void TryAdd(bool afterVideo);
    std::shared_ptr<int> life_;
};

}  // namespace WaterSort
