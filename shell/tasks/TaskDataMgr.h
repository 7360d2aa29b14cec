#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/bus/TaskType.h"

struct BigData;
class TaskData;

// The player's task list: loaded from the store (or made from the table),
// advanced by progress reports and written back at most once a second.
class TaskDataMgr {
public:
    // Loads the stored list, or makes a fresh one from the table.
    TaskDataMgr();
    ~TaskDataMgr();

    std::vector<std::unique_ptr<TaskData>> _Data;
    std::vector<TaskData*> _ShowData;
    int32_t _RedNum = 0;
    bool _IsNeedSave = false;

    // Counts today's login once on every task of the cumulative login kind.
    void LoginCount();
    // Applies one report to every task of the type, in list order.
    void CompleteTask(TaskType type, int32_t amount, bool add);
    // A big-number report: the tasks of the type up to the one whose
    // StrParams is the number's display text are done.
    void CompleteTask(TaskType type, const BigData& value);
    // The once-a-second work: writes a changed list, lets tasks stamped on
    // another day count again, and counts the claimable ones.
    void OnSecond();
    // The first unclaimed task of each type (-1 = all; 0 or 1 = that IsDaily
    // value), nearest to done first.
    std::vector<TaskData*>& GetShowData(int32_t page = -1);
    std::vector<TaskData*> List() const;

    void Save() { _IsNeedSave = true; }
    // Hands the list to the persistence cache now (a claim goes to disk with
    // its coins in one commit).
    void SaveNow();
    void Claim(TaskData* task);

private:
    void Load();
    void MakeFresh();
};
