#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/bus/Vector2.h"
#include "framework/ui/UIBase.h"

namespace gui {
class Controller;
class GList;
class GObject;
}  // namespace gui

// The level page of one chapter: six pages of twenty levels; a level opens
// once it has stars or is the first level without them.
class GameLevelsWnd : public UIBase {
public:
    enum class GameLevelsStatus : int32_t { _NONE = 0, _START = 1, _BACK = 2, _DAILY = 3, _QUEST = 4 };

    GameLevelsWnd();
    ~GameLevelsWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "GameLevels"; }
    bool _UIBatching() const override { return false; }

    bool _Empty = true;
    int32_t _ZeroStar = 0;
    bool _Change = false;
    Vector2 _StartPos, _EndPos;
    int32_t _Tick = 0;
    GameLevelsStatus _STATUS = GameLevelsStatus::_NONE;
    std::shared_ptr<gui::GList> _List;
    std::shared_ptr<gui::Controller> _Select;
    std::shared_ptr<gui::GObject> _TaskRed;

    // Button status of a level: 0 locked, 1 won, 2 the current level. `current`
    // is the first level without stars met so far (0 when none yet) and is
    // updated.
    static int32_t LevelStatus(int32_t stars, int32_t& current, int32_t level);
    // The page (0..5) that shows the current level of a chapter that starts after `first`.
    static int32_t PageOf(int32_t current, int32_t first);

    void Refresh();
    void Step(int32_t delta);
    bool OnUpdate(int32_t tick) override;
    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnShow() override;
    bool OnHide() override;
    void InitCoinBtn() override;

private:
    void RenderPage(int32_t k, const std::shared_ptr<gui::GObject>& item);
    void ShowPage(int32_t page, bool ani);
    std::shared_ptr<GameLevelsWnd*> life_;
};
