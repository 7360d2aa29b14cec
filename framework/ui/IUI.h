#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace gui { class GComponent; }

// A window as the window root sees it.
class IUI {
public:
    virtual ~IUI() = default;
    virtual std::string _WndName() const = 0;
    virtual std::shared_ptr<gui::GComponent> _Wnd() const = 0;
    virtual bool _IsShow() const = 0;
    virtual void RefashCoin(int32_t value) = 0;
    virtual void ChangeLge() = 0;
};
