#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace gui {
class Controller;
class GComponent;
class GObject;
class GProgressBar;
}  // namespace gui
class Firework;

// The window of a won mahjong level: lights the stars earned, grants the
// experience, stores the level's stars and time, offers the level gift and
// leads on by the level's mode.
class ResultWnd : public UIBase {
public:
    enum class ResultStatus : int32_t { _NONE = 0, _MENU = 1, _VIDEO = 2, _REPLAY = 3, _VIDEO_NEXT = 4, _DAILY = 5, _GUIDE = 6 };

    ResultWnd();
    ~ResultWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "ResultWnd"; }

    std::array<std::shared_ptr<gui::GComponent>, 3> _Stars;
    std::shared_ptr<gui::GProgressBar> _Bar;
    std::shared_ptr<gui::Controller> _Controller;
    std::shared_ptr<gui::GObject> _TaskRed;
    std::shared_ptr<gui::GObject> _ToDailyBtn;
    Firework* _Firework = nullptr;
    int32_t _Tick = 0;
    ResultStatus _STATUS = ResultStatus::_NONE;

    // Experience of the star lit at index i (0..2).
    static int32_t StarExp(int32_t i) { return i == 0 ? 5 : i == 1 ? 7 : 10; }
    // The level the next-level step leads to from `level` (normal mode).
    static int32_t NextLevel(int32_t level, int32_t totalStars, int32_t& pageIndex);

    bool OnUpdate(int32_t tick) override;
    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;

private:
    void Light(int32_t i);
    void End();
    void Record(ResultStatus s);
    std::shared_ptr<ResultWnd*> life_;
    uint32_t open_ = 0;
};
