#include "games/dice/views/DiceIcon.h"

#include <string>

#include "gui/GObject.h"

namespace Dice {

void DiceIcon::SetDiceIcon(const std::shared_ptr<gui::GObject>& com, int32_t value) {
    if (!com) return;
    std::string item;
    if (value >= 1 && value <= 7)
        item = "3sanzi" + std::to_string(value);
    else if (value == 101)
        item = "yx_zhadan";
    else if (value == 102)
        item = "huojian2";
    else if (value == 103)
        item = "huojian1";
    else
        return;
    com->SetIcon("ui://Game/" + item);
}

}  // namespace Dice
