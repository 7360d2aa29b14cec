#pragma once
#include <string>

namespace app {

// A short notice on a plate above every window (what a phone shows as a
// toast): springs in just above the bottom banner, stays a moment and fades.
class DesktopNotice {
public:
    // text: shown as it stands.
    static void Show(const std::string& text);
    // The platform stand-in's notices, by text key, in the current language.
    static void Install();
    static void Uninstall();
};

}  // namespace app
