#pragma once
#include <cstdint>
#include <vector>

// One bottle entry of a level's Desc: its unit values, top unit first.
class WaterData {
public:
    std::vector<int32_t> _Data;
};
