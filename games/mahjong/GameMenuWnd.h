/*
 * Declares the chapter menu's state: the star total and first locked row that one Refresh shares
 * with its row renderer, the reason for leaving that clicks hand to OnHide, and the controls found
 * on opening.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace gui {
class GList;
class GObject;
}  // namespace gui
class OnlineBtn;

// The chapter menu: fifteen chapters of 120 levels, opened by stars.
class GameMenuWnd : public UIBase {
public:
    enum class GameMenuStutas : int32_t { _NONE = 0, _BACK = 1, _THEME = 2, _DAILY = 3, _QUESTS = 4, _LIST = 5 };

    GameMenuWnd();
    // Defined in the .cpp, where OnlineBtn is a complete type, as unique_ptr needs to delete it.
    ~GameMenuWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "GameLevelsMenu"; }
    bool _UIBatching() const override { return false; }

    // Feeds the unlock text in RenderItem. IsOpen has its own 250, so the two must change together
    // or the text and the lock disagree.
    int32_t _LockCount = 250;
    int32_t _TotalStar = 0;
    // First locked chapter found by the current Refresh, or -1 when none is locked.
    int32_t _SubIndex = -1;
    int32_t _Tick = 0;
    GameMenuStutas _STATUS = GameMenuStutas::_NONE;
    std::shared_ptr<gui::GList> _List;
    std::shared_ptr<gui::GObject> _TaskRed;
    std::unique_ptr<OnlineBtn> _Online;

    // A chapter is open once the stars reach 250 for each chapter before it.
    static bool IsOpen(int32_t chapter, int32_t totalStars) { return totalStars >= 250 * chapter; }

    void Refresh();
    bool OnUpdate(int32_t tick) override;
    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnShow() override;
    bool OnHide() override;
    void InitCoinBtn() override;

private:
    void RenderItem(int32_t i, const std::shared_ptr<gui::GObject>& item);
    // Holds this window's address for callbacks, which keep weak copies.
    std::shared_ptr<GameMenuWnd*> life_;
};
