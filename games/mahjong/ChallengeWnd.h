#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/UIBase.h"

namespace gui {
class GList;
class GObject;
class GProgressBar;
}  // namespace gui

// The daily-challenge calendar: one mahjong level a day, today's for free, a
// missed day after a video, and four coin chests for the days won in a month.
class ChallengeWnd : public UIBase {
public:
    ChallengeWnd();
    ~ChallengeWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "ChallengeWnd"; }

    static constexpr std::array<int32_t, 4> _Rewards_Star{3, 7, 14, 25};
    static constexpr std::array<int32_t, 4> _Rewards_Coin{100, 200, 300, 500};

    int32_t _CurrentYear = 0, _CurrentMonth = 0, _CurrentDayWeek = 0, _CurentDayNum = 0;
    int32_t _NowYear = 0, _NowMonth = 0, _NowDay = 0, _NowKey = 0;
    std::vector<int32_t> _Data;
    int32_t _Index = 0;
    int32_t _Select = 0;
    int32_t _MaxStar = 0;
    int32_t _UpdateKey = 0;
    int32_t _FromMsgID = 0;

    std::shared_ptr<gui::GList> _List;
    std::shared_ptr<gui::GObject> _StartBtn, _AdsStartBtn, _MonthLab, _DateTex, _NumTex, _StTex;
    std::shared_ptr<gui::GProgressBar> _Bar;
    std::array<std::shared_ptr<gui::GObject>, 4> _Chests;

    // The stored key of a month's chest ("20240300_Reward2").
    static std::string ChestKey(int32_t year, int32_t month, int32_t chest);
    // The cells of a month: blanks (-1) before the first day, then the days.
    static std::vector<int32_t> Cells(int32_t firstWeekday, int32_t days);
    static std::string DateText(int32_t year, int32_t month, int32_t day);

    // Called on show with the message to send when the window closes (0 none).
    void SetFrom(int32_t msgId);
    void DailyUpdate(int32_t key);
    void StepMonth(int32_t delta);
    void ClickCell(int32_t cell);
    void ClickChest(int32_t chest);
    void StartDay(bool video);
    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;
    void InitCoinBtn() override;
    void InitCloseBtn() override;

private:
    void Page();
    void RenderCell(int32_t i, const std::shared_ptr<gui::GObject>& item);
    void Chests();
    void Buttons();
    int32_t Key(int32_t day) const;
    std::shared_ptr<ChallengeWnd*> life_;
};
