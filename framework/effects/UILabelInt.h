#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gui { class GObject; }

namespace Morrowfen {

// A number that counts to its new value in steps, with thousands separators.
class UILabelInt {
public:
    std::shared_ptr<gui::GObject> _Label;
    std::vector<int32_t> _Arrays;  // values still to show, in order
    int32_t _Value = 0;            // the target of the last SetValue
    int32_t _Index = 0;            // next entry of _Arrays to show
    int32_t _Time = 0;             // milliseconds to the next step
    int32_t _WaitTime = 0;         // milliseconds before the count starts
    int32_t _MaxTime = 60;         // milliseconds per step
    bool _IsStart = false;
    std::function<void()> _StartAction, _EndAction;

    explicit UILabelInt(const std::shared_ptr<gui::GObject>& txt);
    // Plans a count from the current value to value in _ArrNum steps of
    // _maxTime ms after waitTime ms; start runs at the first step, end at the last.
    void SetValue(int32_t value, int32_t waitTime, std::function<void()> start, std::function<void()> end,
                  int32_t _maxTime, int32_t _ArrNum);
    void OnUpdate(int32_t tick);
    // 1234567 as "1,234,567".
    static std::string Group(int32_t v);
};

}  // namespace Morrowfen
