#pragma once
#include <string>

#include "shell/pause/PauseWnd.h"

// The 2048 pause window: no sound switches or share button.
class LaunchPauseWnd : public PauseWnd {
public:
    std::string _WndName() const override { return "2048PauseWnd"; }

    void MusicBtn() override {}
    void SoundBtn() override {}
    void ShareBtn() override {}
    void InitVib() override {}
    void OnRestart() override;
    void OnHome() override;

protected:
    bool OnOpen() override;
};
