#pragma once

namespace app {

// Paints the platform's first-run consent question in the game's base look
// with the current language's words (the platform layer keeps the taps).
class ConsentLook {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace app
