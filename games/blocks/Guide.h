#pragma once
#include <cstdint>

#include "framework/bus/MsgID.h"

class Els1010;

namespace ELS {

// The first game's tutorial: three prepared boards, the storage box on a
// real deal, then the normal game. Offered once: the flag is stored when it starts.
class Guide {
public:
    static constexpr const char* _Key = "ElsGuide";
    static constexpr int32_t kLastStep = 8;

    explicit Guide(Els1010& mgr);

    int32_t _Step = 0;
    bool _OnGuide = false;

    // Runs the current step and moves on.
    void Update();
    // The message of a step and its argument (a pause's seconds); false past the last.
    static bool StepMessage(int32_t step, MsgID& id, int32_t& arg);

private:
    Els1010& mgr_;
};

}  // namespace ELS
