#pragma once
#include <cstdint>
#include <string>

#include "framework/ui/UIBase.h"

// The first window of a run: plays "show", then starts the main managers,
// opens the main window and, a moment later, the start-up prompt.
class SplashWnd : public UIBase {
public:
    std::string _PkgName() const override { return "SplashWnd"; }
    std::string _WndName() const override { return "SplashWnd"; }

    // Set when "show" has ended; never cleared.
    bool _CanClose = false;

    bool OnUpdate(int32_t tick) override;

protected:
    bool OnShow() override;
    bool OnClose() override;

private:
    // The start messages go out once per run, also while the close plays.
    bool started_ = false;
};
