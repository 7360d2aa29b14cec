#pragma once
#include <string>

#include "shell/pause/PauseWnd.h"

// The block puzzle's pause: no sound switches or share button; restart and
// home go to the block puzzle.
class ElsPauseWnd : public PauseWnd {
public:
    std::string _WndName() const override { return "1010PauseWnd"; }

    void MusicBtn() override {}
    void SoundBtn() override {}
    void ShareBtn() override {}
    void InitVib() override {}
    void OnRestart() override;
    void OnHome() override;

protected:
    bool OnOpen() override;
};
