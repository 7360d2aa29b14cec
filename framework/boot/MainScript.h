#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "framework/boot/MainRoot.h"

// The start-up component on the scene object "main".
class MainScript : public engine::Component {
public:
    MainScript();
    ~MainScript() override;

    static MainScript* iinst;

    using StartHook = std::function<void(engine::GameObject*)>;
    // The UI toolkit's and the platform layer's part of start-up, run in list
    // order before the root is made: the content scale for 720 x 1280, the
    // idle-brightness watcher, the default font "DOSIS-SEMIBOLD". The app fills it.
    static std::vector<StartHook>& StartHooks();

    void Awake() override;
    void OnApplicationFocus(bool focus) override;

    // Called once by the platform glue with width, height and top inset in
    // pixels; by name it takes the three numbers as text ("720,1280,0").
    void GameMain(const std::vector<int32_t>& value);

    std::unique_ptr<Morrowfen::MainRoot> _Root;
    int32_t _Speed = 1100;  // design pixels per second

private:
    bool gameMainDone_ = false;
};
