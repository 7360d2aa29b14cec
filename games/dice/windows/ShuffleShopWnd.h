#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/bus/MsgCallbackRecords.h"
#include "framework/ui/UIBase.h"

namespace Dice {

// Five shuffles for a watched video or for coins.
class ShuffleShopWnd : public UIBase {
public:
    static constexpr int32_t kMaxCost = 600;
    static constexpr int32_t kGrant = 5;

    ShuffleShopWnd();
    ~ShuffleShopWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "ShuffleShop"; }

    std::shared_ptr<gui::GButton> _WatchAd;
    std::shared_ptr<gui::GButton> _Buy;
    int32_t _Cost = 0;
    MsgCallback _Cb;

    // Before Open: the price (at most 600) and the callback run once at the close.
    void SetValue(int32_t price, const MsgCallback& cb);
    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;

private:
    // Five more shuffles, stored, and the window closes.
    void Grant();
    void OnBuy();
    bool closing_ = false;
    std::shared_ptr<ShuffleShopWnd*> life_;
};

}  // namespace Dice
