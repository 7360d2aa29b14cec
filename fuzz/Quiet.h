#pragma once
#include "engine/Log.h"

// The parsers log every fault they find; a fuzz run would drown in them.
inline void QuietLog() {
    static const bool once = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)once;
}
