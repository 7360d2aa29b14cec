#pragma once
#include <string>

#include "shell/pause/ElsPauseWnd.h"

// The level-pack pause: restart and home act on the current level controller.
class PtPauseWnd : public ElsPauseWnd {
public:
    void OnRestart() override;
    void OnHome() override;
};
