#pragma once
#include <array>
#include <functional>
#include <memory>

#include "framework/boot/IMgr.h"

// The managers the registry creates, filled in by the app (the framework does
// not include the shell or the games). An empty slot is a manager not built
// yet and is skipped.
struct MgrRegistration {
    using Factory = std::function<std::unique_ptr<IMgr>()>;

    // First stage, by slot: 0 MessageCenter (always made by the registry
    // itself; this slot is ignored), 1 LoadTableMgr, 2 UIRoot, 3 SplashLogic,
    // 4 AnalyseMgr.
    static constexpr size_t FirstCount = 5;
    // The main managers in creation order (slot 0 ZqCommon::MoreGameMgr ...
    // slot 35 Dice::GameToolMgr).
    static constexpr size_t MainCount = 36;

    std::array<Factory, FirstCount> first;
    std::array<Factory, MainCount> main;
};
