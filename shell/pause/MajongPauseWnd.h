#pragma once
#include <memory>
#include <string>

#include "shell/pause/ElsPauseWnd.h"

// The mahjong pause: as the block puzzle's, without the task button, with the
// board's auto-fit switch.
class MajongPauseWnd : public ElsPauseWnd {
public:
    // What restart sends with MsgID::MahjongOpen: a value that is no mode, so
    // the game replays the level it is in, in its own mode.
    static constexpr int32_t kReplayCurrent = -1;

    std::string _WndName() const override { return "MajongPauseWnd"; }

    void TaskBtn() override {}
    void OnRestart() override;
    void OnHome() override;

    std::shared_ptr<gui::GButton> _AutoBtn;

protected:
    bool OnOpen() override;
};
