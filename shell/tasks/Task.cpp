/*
 * Maps the column names of the task table to the fields of a row.
 */
#include "shell/tasks/Task.h"

const TableFields<Task>& Task::Fields() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const TableFields<Task> fields = {
        {"ID", &Task::ID},
        {"Name", &Task::Name},
        {"Desc", &Task::Desc},
        {"bType", &Task::bType},
        {"StarNum", &Task::StarNum},
        {"IsDaily", &Task::IsDaily},
        {"Reward", &Task::Reward},
        {"IntParams", &Task::IntParams},
        {"StrParams", &Task::StrParams},
        {"UICoexist", &Task::UICoexist},
        {"lv", &Task::lv},
        {"achievement", &Task::achievement},
    };
    return fields;
}
