#pragma once
#include <cstdint>
#include <functional>

#include "framework/boot/IMgr.h"
#include "framework/bus/MessagerBase.h"

// Counts the app's launches once per run, right after the main window opens,
// and offers the rate-us window on every other launch until the player has
// opened the store page from it. The count also paces app-open ads and opens
// the more-games gate.
class AutoMgr : public MessagerBase, public IMgr {
public:
    // Launches before this one, as stored; 0 until this run's count is read.
    static int32_t _LogIn;
    // Whether the first-launch time rule already lets new players through
    // (the shop's first-login rule); set by the app, false when unset.
    static std::function<bool()> LoginTimeOk;
    // The more-games gate: no longer a new player.
    static bool _OpenMoreGame();

    void InitMgr() override;
};
