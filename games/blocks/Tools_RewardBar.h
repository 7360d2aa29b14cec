#pragma once
#include <cstdint>
#include <memory>

#include "framework/bus/Vector2.h"
#include "games/blocks/model/ElsRewardSteps.h"

namespace gui {
class GComponent;
class GObject;
class GProgressBar;
}  // namespace gui

class ElsAddOneWnd;

namespace ELS_1010_TOOLS {

// The bar that fills with every point scored and pays coins at each full
// level. The coins are credited when the bar fills; the flying coins only
// show them arriving.
class Tools_RewardBar {
public:
    static constexpr const char* kLevelKey = "Coins_Num";
    static constexpr const char* kValueKey = "Coins_Num_Value";

    Tools_RewardBar(const std::shared_ptr<gui::GComponent>& wnd, ElsAddOneWnd& owner);
    ~Tools_RewardBar();

    std::shared_ptr<gui::GProgressBar> _CoinBar;
    std::shared_ptr<gui::GProgressBar> _CoinBar2;
    std::shared_ptr<gui::GObject> _CoinLab;
    std::shared_ptr<gui::GObject> _CoinImg;
    std::shared_ptr<gui::GObject> _Star;
    int32_t _CoinsNum = 0;
    int32_t Coins_Num = 0;
    ElsRewardSteps _Steps;

    void InitBar(int32_t level, int32_t value);
    void SetBar(int32_t points, float delay);
    void SetBarMax(int32_t max);
    void SetBarValue(int32_t value, float seconds, float delay);
    void ReStart() { InitBar(0, 0); }
    Vector2 _StarPos() const;

private:
    void FlyCoins(int32_t reward, float delay);
    ElsAddOneWnd& owner_;
    std::shared_ptr<Tools_RewardBar*> life_;
};

}  // namespace ELS_1010_TOOLS
