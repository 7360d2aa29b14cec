#pragma once
#include <cstdint>
#include <vector>

#include "framework/save/JsonRecord.h"

// One level of the level-pack block mode: its size, its cells row by row
// (bottom row first) and its piece order.
struct BlocksStep {
    int32_t _ID = 0;
    int32_t _Width = 0;
    int32_t _Height = 0;
    std::vector<int32_t> _Mapdata;
    std::vector<int32_t> _Order;
};

JSON_RECORD(BlocksStep, _ID, _Width, _Height, _Mapdata, _Order)
