/*
 * Answers a placement with an effect whose strength, word and sound ElsPraise picks from the
 * number of lines. The window shakes at once, and the word with its sound follows after a short
 * delay.
 */
#include "games/blocks/Shake.h"

#include "framework/bus/Msg.h"
#include "games/blocks/model/ElsPraise.h"
#include "gui/GComponent.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/Transition.h"

namespace ELS_1010_TOOLS {

Shake::Shake(const std::shared_ptr<gui::GComponent>& wnd) : _Wnd(wnd) {
    if (auto g = wnd->GetChild("good")) {
        _Good = g->asCom();
        _GoodXY = {g->x(), g->y()};
    }
}

void Shake::PlayEffect(int32_t lines) {
    const ElsPraise praise = ElsPraise::For(lines);
    // Too few lines for praise end here, with no shake and no sound.
    if (praise.level == ElsPraise::Level::NONE || !_Wnd) return;
    const Vector2 at{_Wnd->x(), _Wnd->y()};
    gui::GTween::Kill(_Wnd, true, gui::TweenPropType::XY);
    gui::GTween::Shake({at.x, at.y}, praise.amplitude, praise.seconds)
        ->SetTarget(_Wnd, gui::TweenPropType::XY)
        ->SetEase(gui::EaseType::BackInOut);
    // The window can close during the delay, so the callback holds only a weak reference and
    // brings its own copies of the two names.
    std::weak_ptr<gui::GComponent> good = _Good;
    const std::string transition = praise.transition, sound = praise.sound;
    gui::GTween::DelayedCall(ElsPraise::kShowDelay)->OnComplete([good, transition, sound] {
        auto g = good.lock();
        if (!g || g->isDisposed()) return;
        // The sound plays even when the component has no transition of that name.
        if (auto t = g->GetTransition(transition)) t->Play();
        Msg::PlaySound(sound);
    });
}

}  // namespace ELS_1010_TOOLS
