/*
 * Carries start-up in two steps. Awake runs the hooks, registers GameMain by name and builds the
 * root with the first managers; a later GameMain call fixes the screen values and then sends
 * OpenSplash. The screen is set first so that handlers of that message already see its size. Bad
 * sizes are refused before the once-only flag is set, so a correct call can still follow.
 */
#include "framework/boot/MainScript.h"

#include <charconv>

#include "engine/Input.h"
#include "engine/Log.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/Msg.h"

MainScript* MainScript::iinst = nullptr;

std::vector<MainScript::StartHook>& MainScript::StartHooks() {
    static std::vector<StartHook> hooks;
    return hooks;
}

MainScript::MainScript() { iinst = this; }

MainScript::~MainScript() {
    // The root (and with it every manager and the bus) goes first.
    _Root.reset();
    // A newer instance may have taken the pointer over, and then it must stay.
    if (iinst == this) iinst = nullptr;
}

namespace {
// "w,h,inset" (separated by commas or spaces); false when a number is bad.
bool parseInts(const std::string& text, std::vector<int32_t>& out) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        while (p < end && (*p == ',' || *p == ' ' || *p == ';')) ++p;
        if (p == end) break;
        int32_t v = 0;
        // Parsing stops at the first character that is not part of the number: "720,1280,0" gives
        // 720, 1280 and 0, while "wide" or a value too large for int32_t makes the whole text
        // fail.
        auto r = std::from_chars(p, end, v);
        if (r.ec != std::errc()) return false;
        out.push_back(v);
        p = r.ptr;
    }
    return true;
}
}  // namespace

void MainScript::Awake() {
    engine::Input::multiTouchEnabled = false;
    engine::Screen::keepAwake = true;
    auto& hooks = StartHooks();
    for (size_t i = 0; i < hooks.size(); ++i)
        if (hooks[i]) hooks[i](gameObject());
    RegisterMethod("GameMain", [this](const std::string& text) {
        std::vector<int32_t> v;
        if (!parseInts(text, v)) {
            engine::Log::Error("GameMain: \"" + text + "\" is not a list of whole numbers; ignored");
            return;
        }
        GameMain(v);
    });
    _Root = std::make_unique<Morrowfen::MainRoot>();
    _Root->Init(gameObject());
}

void MainScript::GameMain(const std::vector<int32_t>& value) {
    if (value.size() < 2 || value[0] <= 0 || value[1] <= 0) {
        engine::Log::Error("GameMain needs a screen width and height in pixels; ignored");
        return;
    }
    // The platform glue calls once; another call must not open the splash again.
    if (gameMainDone_) {
        engine::Log::Warning("GameMain called again; ignored");
        return;
    }
    int32_t inset = value.size() > 2 ? value[2] : 0;
    // For a height of 1280 the largest inset accepted is 1279, which keeps the usable height above
    // zero.
    if (inset < 0 || inset >= value[1]) {
        engine::Log::Warning("GameMain: top inset " + std::to_string(inset) + " is outside the screen; 0 is used");
        inset = 0;
    }
    gameMainDone_ = true;
    AppParam::SetScreen(value[0], value[1], inset);
    Msg::Send(MsgID::OpenSplash);
}

void MainScript::OnApplicationFocus(bool focus) {
    if (focus) Msg::Send(MsgID::RefashMoreGame);
}
