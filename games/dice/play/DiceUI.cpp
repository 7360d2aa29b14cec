/*
 * Shows the best score as text and the current score as digit lists, one per decimal place. The
 * constructor collects the lists, Layout shows and centres as many as the score needs, Reset jumps
 * straight to the digits and Refresh rolls them. _Digits holds what was last shown, so Refresh can
 * tell which places have changed.
 */
#include "games/dice/play/DiceUI.h"

#include <string>

#include "framework/ui/GObjectExtension.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/GameCenter.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GList.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"

namespace Dice {

namespace {
// The places a score has (at least the five the board always shows).
size_t Places(int32_t score) {
    size_t n = 1;
    // 64 bits, because for the largest scores the power of ten passes the int32_t range before the
    // loop ends. 123456 gives 6 places.
    for (int64_t p = 10; p <= score; p *= 10) ++n;
    return n < 5 ? 5 : n;
}

// Units first, padded with zeros: 1234 over 5 places gives 4, 3, 2, 1, 0. A negative score is
// shown as 0.
std::vector<int32_t> Split(int32_t score, size_t n) {
    std::vector<int32_t> d(n, 0);
    int64_t s = score < 0 ? 0 : score;
    for (size_t i = 0; i < n; ++i, s /= 10) d[i] = static_cast<int32_t>(s % 10);
    return d;
}
}  // namespace

DiceUI::DiceUI(const std::shared_ptr<gui::GComponent>& wnd) {
    if (auto b = wnd->GetChild("_Best")) _Best = b->asButton();
    if (auto s = wnd->GetChild("_Score")) _ScoreCom = s->asCom();
    // The lists are numbered from 1, and the first missing number ends the search.
    for (int i = 1; _ScoreCom; ++i) {
        auto l = _ScoreCom->GetChild("_List" + std::to_string(i));
        if (!l || !l->asList()) break;
        _Array.push_back(l->asList());
    }
    _Digits.assign(_Array.size(), 0);
    ChangeLge();
}

void DiceUI::ChangeLge() {
    if (_Best)
        if (auto label = _Best->GetChild("label")) _MText(label, "最高分");
}

void DiceUI::Layout(size_t shown) {
    if (!_ScoreCom || _Array.empty()) return;
    const float w = _Array[0]->width();
    for (size_t i = 0; i < _Array.size(); ++i) {
        _Array[i]->SetVisible(i < shown);
        // Units stand rightmost: with 5 places shown they sit at 4 widths and the fifth place at
        // 0.
        _Array[i]->SetX(static_cast<float>(shown - 1 - i) * w);
    }
    // The shown places stay centred under the top bar.
    const float total = static_cast<float>(shown) * w;
    _ScoreCom->SetX(360 - total / 2);
}

void DiceUI::Reset() {
    DiceGame* game = GameCenter::_Game;
    if (!game) return;
    if (_Best) _Best->SetTitle(std::to_string(game->_Data._HigthScore));
    const int32_t score = game->_Data._Score();
    const size_t shown = std::min(Places(score), _Array.size());
    Layout(shown);
    _Digits = Split(score, _Array.size());
    for (size_t i = 0; i < _Array.size(); ++i) _Array[i]->ScrollToView(_Digits[i], false, true);
}

void DiceUI::Refresh() {
    DiceGame* game = GameCenter::_Game;
    if (!game || _Array.empty()) return;
    if (_Best) _Best->SetTitle(std::to_string(game->_Data._HigthScore));
    const int32_t score = game->_Data._Score();
    const std::vector<int32_t> now = Split(score, _Array.size());
    Layout(std::min(Places(score), _Array.size()));
    // The highest changed place decides how many places roll, the lower ones 0.3 s apart.
    size_t top = 0;
    bool changed = false;
    for (size_t i = 0; i < now.size(); ++i)
        if (now[i] != _Digits[i]) {
            // From 95 to 103 the hundreds are the highest change, so units, tens and hundreds all
            // roll.
            top = i;
            changed = true;
        }
    if (!changed) return;
    for (size_t i = 0; i <= top; ++i) {
        auto list = _Array[i];
        const int32_t digit = now[i];
        const float delay = 0.3f * static_cast<float>(i);
        gui::GTween::DelayedCall(delay)->OnComplete([list, digit] {
            // Going by way of 9 makes a place move even if its digit stays the same. The digit is
            // captured by value, so a later score does not alter a roll already under way.
            list->ScrollToView(9, true, true);
            gui::GTween::DelayedCall(0.15f)->OnComplete([list, digit] { list->ScrollToView(digit, true, true); });
        });
    }
    _Digits = now;
}

}  // namespace Dice
