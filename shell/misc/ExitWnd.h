#pragma once
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

// Asks before leaving the app; leaving shows an interstitial first.
class ExitWnd : public UIBase {
public:
    ExitWnd();
    ~ExitWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "ExitWnd"; }
    uint8_t _CanShowAdsBanner() const override { return 6; }

    void ChangeLge() override;

protected:
    bool OnOpen() override;

private:
    // Lets the buttons' listeners outlive the window object safely.
    std::shared_ptr<ExitWnd*> life_;
};
