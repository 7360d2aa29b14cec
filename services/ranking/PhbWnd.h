#pragma once
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

// The game's own leaderboard window: a close and a help button.
class PhbWnd : public UIBase {
public:
    std::string _PkgName() const override { return "OtherSystem"; }
    std::string _WndName() const override { return "PhbWnd"; }

protected:
    bool OnOpen() override;
};
