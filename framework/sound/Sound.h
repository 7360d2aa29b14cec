#pragma once
#include <cstdint>
#include <string>

#include "framework/tables/TableBase.h"
#include "framework/tables/TableField.h"

// A row of the "sound" table: a sound name and the audio resource it plays.
class Sound : public TableBase {
public:
    int32_t ID = 0;
    std::string Name;
    std::string URL;

    int32_t Key() const override { return ID; }
    static const TableFields<Sound>& Fields();
};
