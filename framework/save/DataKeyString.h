#pragma once
#include <string>

// One cached string setting, shared by the cache and the pending list.
struct DataKeyString {
    std::string key;
    std::string value;
};
