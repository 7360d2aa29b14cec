#pragma once
#include <string>

#include "shell/pause/ElsPauseWnd.h"

// The mahjong pause: as the block puzzle's, without the task button.
class MajongPauseWnd : public ElsPauseWnd {
public:
    std::string _WndName() const override { return "MajongPauseWnd"; }

    void TaskBtn() override {}
    void OnRestart() override;
    void OnHome() override;
};
