#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/bus/Vector2.h"
#include "framework/ui/UIBaseT.h"

namespace gui {
class Controller;
class GButton;
class GObject;
class GTextField;
}  // namespace gui
namespace Morrowfen { class TimeEvent; }

// The level-pack mode's bottom bar: the level title, the tip button with its
// count, the shop and free-coins buttons, the pause and replay buttons.
// Made only when the level controller asks for it.
class GameBtmWnd : public UIBaseT<GameBtmWnd> {
public:
    // The coin price of a tip once the free ones are used up.
    static constexpr int32_t _BlocksTips = 75;

    GameBtmWnd() : UIBaseT<GameBtmWnd>("GameBtmWnd") {}
    ~GameBtmWnd() override;

    std::shared_ptr<gui::GTextField> _TitleLab;
    std::shared_ptr<gui::GButton> _TipsBtn;
    std::shared_ptr<gui::Controller> _TipsBtnCtrl;
    std::shared_ptr<gui::GTextField> _MaxScoreLab;
    std::shared_ptr<gui::GButton> _LookAdsBtn;
    UI* _UI = nullptr;  // the game view the tip and the close go to
    std::shared_ptr<Morrowfen::TimeEvent> _TimeEvent;
    static std::shared_ptr<gui::GObject> _CoinImg;
    static Vector2 _CoinPos;

    void SetTitle(const std::string& text);
    void OnTip() override;
    void Close() override;
    // Every 500 ms: the free-coins button follows the video, the tip button
    // its count or price.
    void Update(int32_t t1, double t2);
    void ChangeLge() override;

protected:
    void Built() override;
};
