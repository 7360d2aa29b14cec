#pragma once
#include <cstdint>
#include <string>

#include "framework/ui/UIBase.h"

// The seven-day sign-in calendar. So far only the stored day of the last
// claim, which the main window reads when it builds.
class SignWnd : public UIBase {
public:
    std::string _PkgName() const override { return "WaterSort"; }
    std::string _WndName() const override { return "SignWnd"; }

    // Day of the year of the last claim; 0 matches no day.
    static int32_t _SignDay;

    static void InitSign();
};
