/*
 * Receives the phone's named answers and turns the notch answer into a single screen report for
 * the object this component sits on.
 */
#include "services/platform/ISDKUtils.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"

// A subclass with its own Awake must call this one, or neither answer finds its method.
void ISDKUtils::Awake() {
    RegisterMethod("GetFitHeight", [this](const std::string& s) { GetFitHeight(s); });
    RegisterMethod("ResultOsVersion", [this](const std::string& s) { ResultOsVersion(s); });
}

void ISDKUtils::GetFitHeight(const std::string& str) {
    int32_t inset = 0;
    size_t first = str.find('|');
    size_t second = first == std::string::npos ? first : str.find('|', first + 1);
    if (second != std::string::npos) {
        size_t end = str.find('|', second + 1);
        // In "1|720|88|9" the bars are at 1, 5 and 8, so this takes two characters from 6: "88".
        std::string field = str.substr(second + 1, end == std::string::npos ? end : end - second - 1);
        auto r = std::from_chars(field.data(), field.data() + field.size(), inset);
        // For "12px" the parser has already stored 12, so it must be set back.
        if (r.ec != std::errc() || r.ptr != field.data() + field.size()) inset = 0;
    }
    engine::Log::Info("高度适配:" + str);
    InitScreen(inset);
}

void ISDKUtils::InitScreen(int32_t fit) {
    if (isInitScreen) return;
    // Set before sending, so a call made from inside the GameMain handler returns at once.
    isInitScreen = true;
    if (!gameObject()) return;
    gameObject()->SendMessage("GameMain", std::to_string(engine::Screen::width()) + "," +
                                              std::to_string(engine::Screen::height()) + "," + std::to_string(fit));
}
