/*
 * Counts a label to a new number: SetValue lists the values to show, and OnUpdate waits, then
 * writes one entry per step. _Index marks the progress through the list, and the end action runs
 * with the last entry.
 */
#include "framework/effects/UILabelInt.h"

#include "gui/GObject.h"

namespace Morrowfen {

UILabelInt::UILabelInt(const std::shared_ptr<gui::GObject>& txt) : _Label(txt) {}

void UILabelInt::SetValue(int32_t value, int32_t waitTime, std::function<void()> start, std::function<void()> end,
                          int32_t _maxTime, int32_t _ArrNum) {
    _EndAction = std::move(end);
    _StartAction = std::move(start);
    _WaitTime = waitTime;
    _MaxTime = _maxTime;
    _Index = 0;
    _Arrays.clear();
    const int32_t old = _Value;
    const int64_t diff = static_cast<int64_t>(value) - old;
    int64_t n = _ArrNum;
    // No steps: straight to the value.
    int64_t step = n > 0 ? diff / n : 0;
    // The difference is smaller than the step count, so it counts by ones and stretches the step
    // time: 0 to 3 in 10 steps of 60 ms becomes 3 steps of 10 / 3 * 60 = 200 ms. For a small
    // decrease n turns negative and only the end value is listed.
    if (n > 0 && step == 0 && diff != 0) {
        _MaxTime = static_cast<int32_t>(static_cast<float>(n) / static_cast<float>(diff) * static_cast<float>(_maxTime));
        n = diff;
        step = 1;
    }
    for (int64_t i = 0; i < n; ++i) _Arrays.push_back(static_cast<int32_t>(old + i * step));
    // Adds the exact target, as the division may drop a rest: 0 to 7 in 3 steps gives 0, 2, 4,
    // then 7.
    _Arrays.push_back(value);
    _Value = value;
}

void UILabelInt::OnUpdate(int32_t tick) {
    _WaitTime -= tick;
    if (_WaitTime > 0) {
        _IsStart = false;
        return;
    }
    if (!_IsStart) {
        if (_StartAction) {
            // Moved out and cleared before the call, so it runs once and a start action set from
            // inside it is kept.
            auto a = std::move(_StartAction);
            _StartAction = nullptr;
            a();
        }
        _IsStart = true;
    }
    _Time -= tick;
    if (_Time >= 0) return;
    _Time = _MaxTime;
    if (_Index >= static_cast<int32_t>(_Arrays.size())) return;
    if (_Label) _Label->SetText(Group(_Arrays[static_cast<size_t>(_Index)]));
    ++_Index;
    if (_Index == static_cast<int32_t>(_Arrays.size()) && _EndAction) _EndAction();
}

std::string UILabelInt::Group(int32_t v) {
    // Widened first, because the lowest int32_t has no positive counterpart in 32 bits.
    std::string digits = std::to_string(v < 0 ? -static_cast<int64_t>(v) : static_cast<int64_t>(v));
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return v < 0 ? "-" + out : out;
}

}  // namespace Morrowfen
