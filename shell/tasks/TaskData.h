#pragma once
#include <cstdint>
#include <string>

#include "engine/Json.h"
#include "framework/bus/TaskType.h"

class Task;

// One task of the player's list: progress and claim state, with the table
// row it belongs to looked up by id on first use (the row is not saved).
class TaskData {
public:
    int32_t _TaskID = 0;
    int32_t _Progress = 0;
    bool _Claimed = false;
    // Day of the year the task last reached its target or was last counted; 0 = not today.
    int32_t _Time = 0;
    const Task* _Data = nullptr;

    // The row, looked up on first use; null when the table has no such id.
    const Task* Row();

    std::string _Title();
    std::string _Desc();
    int32_t _IsDaily();
    int32_t _Type();
    int32_t _Reward();
    int32_t _MaxProgress();
    int32_t _IntParams();
    std::string _StrValue();
    int32_t _Lv();
    bool _CanClaim();
    bool _HaveChengjiu();
    // Empty when the type has no achievement.
    std::string _ChengjiuName();

    bool IsDailyTask() { return _IsDaily() == 1; }
    // Sets the progress; at or above the target the task is stamped with
    // today and reports a finished daily task and its achievement.
    void SetProgress(int32_t p);

    // Today's day of the year.
    static int32_t Today();

private:
    // The first row of this task's type that names an achievement, or null.
    const Task* ChengjiuRow();
};

// Written in declaration order into an order-keeping object; read by name.
void to_json(nlohmann::json& j, const TaskData& t);
void to_json(nlohmann::ordered_json& j, const TaskData& t);
void from_json(const nlohmann::json& j, TaskData& t);
