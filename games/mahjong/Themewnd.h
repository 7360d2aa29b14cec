#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace gui {
class Controller;
class GComponent;
class GList;
class GObject;
}  // namespace gui

namespace Mahjong {

// The theme shop: nine backgrounds and five tile-face sets.
class Themewnd : public UIBase {
public:
    Themewnd();
    ~Themewnd() override;

    std::string _PkgName() const override { return "Mahjong"; }
    std::string _WndName() const override { return "ThemeWnd"; }

    std::shared_ptr<gui::Controller> _Select;
    std::shared_ptr<gui::GList> _List;
    std::shared_ptr<gui::GComponent> _BuyEffect;

    // The sample tiles (or background) of a theme on an item.
    static void SetMahjong(const std::shared_ptr<gui::GComponent>& item, int32_t set);
    static void SetBackground(const std::shared_ptr<gui::GComponent>& item, int32_t n);

    void Redraw();
    void ClickItem(int32_t kind, int32_t n);
    // After a purchase: shows what was bought and makes it the choice.
    void Bought(int32_t kind, int32_t n);
    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    void RenderItem(int32_t i, const std::shared_ptr<gui::GObject>& item);
    std::shared_ptr<Themewnd*> life_;
};

}  // namespace Mahjong
