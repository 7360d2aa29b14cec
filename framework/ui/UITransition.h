#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace gui { class Transition; }

// The open and close animations of one window. Index i of the close pair
// answers index i of the open pair.
class UITransition {
public:
    using Callback = std::function<void()>;
    std::array<std::shared_ptr<gui::Transition>, 2> _OpenTrans;   // "up_in", "left_in"
    std::array<std::shared_ptr<gui::Transition>, 2> _CloseTrans;  // "down_out", "right_out"
    bool _HasOpen = false;    // InitOpenTrans ran
    int32_t _RandomNum = 0;

    void InitOpenTrans(std::array<std::shared_ptr<gui::Transition>, 2> t);
    void InitCloseTrans(std::array<std::shared_ptr<gui::Transition>, 2> t);
    // Plays one open transition chosen at random, or calls back at once.
    void Show(const Callback& callback);
    // Plays the close transition paired with the last open, or calls back at once.
    void Close(const Callback& callback);
};
