#pragma once
#include <cstdint>

// The banners a window wants while it is the top one: a bit mask (1 top,
// 2 large top, 4 bottom, 8 large bottom); 255 means no wish.
class IAdsStatus {
public:
    virtual ~IAdsStatus() = default;
    virtual uint8_t _CanShowAdsBanner() const = 0;
};
