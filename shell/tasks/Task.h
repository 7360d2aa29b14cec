#pragma once
#include <cstdint>
#include <string>

#include "framework/tables/TableBase.h"
#include "framework/tables/TableField.h"

// A row of the "Task" table: one goal with its kind of progress, target and reward.
class Task : public TableBase {
public:
    int32_t ID = 0;
    std::string Name;        // title, a localisation key
    std::string Desc;        // description format with one argument, a localisation key
    int32_t bType = 0;       // the TaskType value
    int32_t StarNum = 0;
    int32_t IsDaily = 0;     // 1 = daily
    int32_t Reward = 0;      // coins on claim
    int32_t IntParams = 0;   // the target; 0 = no numeric target
    std::string StrParams;   // description argument without a target; big-number match
    int32_t UICoexist = 0;
    int32_t lv = 0;          // achievement step
    std::string achievement; // achievement name, or empty

    int32_t Key() const override { return ID; }
    static const TableFields<Task>& Fields();
};
