#pragma once
#include <cstdint>

#include "framework/tables/TableBase.h"
#include "framework/tables/TableField.h"

// A row of the "Exp" table: the experience a level needs to reach the next.
class Exp : public TableBase {
public:
    int32_t _ID = 0;
    int32_t _Exp = 0;

    int32_t Key() const override { return _ID; }
    static const TableFields<Exp>& Fields();
};
