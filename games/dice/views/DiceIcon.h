#pragma once
#include <cstdint>
#include <memory>

namespace gui { class GObject; }

namespace Dice {

// The face of a die: "3sanzi" + value for 1 to 7, the bomb and the two
// rockets for 101 to 103, all in package "Game"; any other value keeps the
// icon. The faces do not follow the background theme.
class DiceIcon {
public:
    static void SetDiceIcon(const std::shared_ptr<gui::GObject>& com, int32_t value);
};

}  // namespace Dice
