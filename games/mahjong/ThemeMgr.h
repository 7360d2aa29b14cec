#pragma once
#include <memory>

#include "framework/boot/IMgr.h"
#include "framework/bus/MessagerBase.h"

class ThemeBuy;

namespace Mahjong {

class Themewnd;

// Opens the theme shop and its purchase window.
class ThemeMgr : public MessagerBase, public IMgr {
public:
    ThemeMgr();
    ~ThemeMgr() override;
    std::unique_ptr<Themewnd> _ThemeWnd;
    std::unique_ptr<ThemeBuy> _Tips;
    void InitMgr() override;
    IMsgRst* _ScreenSwith(IMsg* arg) override;
};

}  // namespace Mahjong
