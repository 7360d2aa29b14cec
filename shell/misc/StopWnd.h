#pragma once
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

// Shown when the phone was left untouched; closing it shows an ad, a
// rewarded one after a long absence.
class StopWnd : public UIBase {
public:
    StopWnd();
    ~StopWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "StopWnd"; }
    uint8_t _CanShowAdsBanner() const override { return 6; }

    // Game time (seconds) when the component was built.
    float _OpenStopTime = 0;

    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnClose() override;
};
