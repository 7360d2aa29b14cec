#pragma once
#include <string>

#include "shell/pause/PauseWnd.h"

// The water sort's (and the dice game's) pause: continue, music, sound,
// leaderboard and home; home leaves the water sort.
class WaterPauseWnd : public PauseWnd {
public:
    std::string _WndName() const override { return "WaterPauseWnd"; }

    void TaskBtn() override {}
    void ShareBtn() override {}
    void RestartBtn() override {}
    void InitVib() override {}
    void OnHome() override;
};
