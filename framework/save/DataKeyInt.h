#pragma once
#include <cstdint>
#include <string>

// One cached integer setting, shared by the cache and the pending list.
struct DataKeyInt {
    std::string key;
    int32_t value = 0;
};
