/*
 * Ties the Task row type to its table by name, on top of the shared table base.
 */
#pragma once
#include <string>

#include "framework/tables/TableBaseManager.h"
#include "shell/tasks/Task.h"

// The "Task" table.
class TaskManager : public TableBaseManager<TaskManager, Task> {
public:
    bool Open() const override { return true; }
    std::string GetTableName() const override { return "Task"; }
};
