#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/bus/MsgCallbackRecords.h"
#include "framework/ui/UIBase.h"

namespace gui { class GComponent; }
class Theme;

// The purchase of one theme: for its coin price or one rewarded video.
class ThemeBuy : public UIBase {
public:
    enum class BUY_STATUS : int32_t { NONE = 0, BUY = 1, VIDEO = 2 };

    ThemeBuy();
    ~ThemeBuy() override;

    std::string _PkgName() const override { return "Mahjong"; }
    std::string _WndName() const override { return "BuyTheme"; }

    std::shared_ptr<gui::GComponent> _BuyCom;
    int32_t _Cost = 300;
    const Theme* _Cfg = nullptr;
    MsgCallback _Cbv;
    BUY_STATUS _STATUS = BUY_STATUS::NONE;

    // False (logged, window closed) when the theme has no row or nothing to pay.
    bool SetValue(const MsgCallback& cb, int32_t n, int32_t kind);
    void Buy();

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    std::shared_ptr<ThemeBuy*> life_;
};
