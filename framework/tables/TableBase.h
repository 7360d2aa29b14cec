#pragma once
#include <cstdint>

// Base of every configuration-table row.
class TableBase {
public:
    virtual ~TableBase() = default;
    // The row's lookup key.
    virtual int32_t Key() const = 0;
};
