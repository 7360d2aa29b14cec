#pragma once

namespace Dice {

// The dice tutorials' flags.
class StaticTool {
public:
    // True while the first tutorial is due ("_IsGuideA" is 0 in the engine store).
    static bool _IsGuideA();
    // false marks the first tutorial done for good.
    static void _IsGuideA(bool value);
    // The second tutorial is running; not kept.
    static bool _IsGuideB;
};

}  // namespace Dice
