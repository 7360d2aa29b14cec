#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/UIBase.h"

namespace gui { class Controller; class GButton; class GComponent; }

// The seven-day sign-in calendar of coins and water-sort extra bottles. One
// claim a day: opened again on the day of a claim it shows the claimed day
// and offers nothing.
class SignWnd : public UIBase {
public:
    SignWnd();
    ~SignWnd() override;

    std::string _PkgName() const override { return "WaterSort"; }
    std::string _WndName() const override { return "SignWnd"; }

    // Each day's gift: its amount, and its kind (0 coins, 1 extra-bottle uses).
    std::array<int32_t, 7> _ItemNums{80, 100, 1, 120, 1, 120, 300};
    std::array<int32_t, 7> _Types{0, 0, 1, 0, 1, 0, 0};

    std::vector<std::shared_ptr<gui::GComponent>> _Items;
    std::shared_ptr<gui::GComponent> _CurItem;
    std::shared_ptr<gui::Controller> _DayNum;
    std::shared_ptr<gui::GButton> _Claim, _LookAdsBtn;
    int32_t _DayIndex = 0;
    bool _isLookAds = false;
    // Today's gift was claimed already.
    bool _Claimed = false;

    // Day of the year of the last claim; 0 matches no day.
    static int32_t _SignDay;

    static void InitSign();
    // Adds water-sort extra-bottle uses; set by the water sort at start-up.
    static std::function<void(int32_t)>& AddDefineNum();
    // The index offered on day `today` of `year`, after a claim of index
    // `dayIndex` on day `signDay`: the next one the day after, the same one
    // again on the same day, day 1 after a gap.
    static int32_t OfferedIndex(int32_t signDay, int32_t dayIndex, int32_t today, int32_t year);

    void OnClaim(bool doubled);
    void ChangeLge() override;

protected:
    bool OnOpen() override;

private:
    bool paying_ = false;
    std::shared_ptr<SignWnd*> life_;
};
