#pragma once
// The frame every window benchmark times: logic and software drawing at
// 720 x 1280, drawn as when it changed (never skipped as idle).
#include <benchmark/benchmark.h>

#include "engine/HeadlessHost.h"

namespace bench {

inline void DrawnFrame(engine::HeadlessHost& h) {
    h.StepFrame(16);
    h.engine().InvalidateFrame();
    h.engine().Draw();
}

// One drawn frame an iteration.
inline void DrawnFrames(benchmark::State& state, engine::HeadlessHost& h) {
    for (auto _ : state) DrawnFrame(h);
}

}  // namespace bench
