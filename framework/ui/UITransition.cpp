#include "framework/ui/UITransition.h"

#include "engine/Random.h"
#include "gui/Transition.h"

void UITransition::InitOpenTrans(std::array<std::shared_ptr<gui::Transition>, 2> t) {
    _OpenTrans = std::move(t);
    _HasOpen = true;
}

void UITransition::InitCloseTrans(std::array<std::shared_ptr<gui::Transition>, 2> t) { _CloseTrans = std::move(t); }

void UITransition::Show(const Callback& callback) {
    if (!_HasOpen) {
        if (callback) callback();
        return;
    }
    int n = (_OpenTrans[0] ? 1 : 0) + (_OpenTrans[1] ? 1 : 0);
    // The draw picks a slot of the pair, not of the present entries, so a
    // window with only the second transition never plays it.
    _RandomNum = n == 0 ? 0 : engine::Random::Range(0, n);
    auto& t = _OpenTrans[static_cast<size_t>(_RandomNum)];
    if (t && !t->playing()) {
        t->Play(callback);
    } else if (callback) {
        callback();
    }
}

void UITransition::Close(const Callback& callback) {
    auto& t = _CloseTrans[static_cast<size_t>(_RandomNum & 1)];
    if (t && !t->playing()) {
        t->Play(callback);
    } else if (callback) {
        callback();
    }
}
