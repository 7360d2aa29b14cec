/*
 * Keeps the player's tasks in step with the table, applies progress reports and picks the tasks to
 * show. Reports go through TaskData::SetProgress, which may send a further report back into the
 * same list, and they mark the list as changed. OnSecond then writes it, so several reports within
 * a second share one write. The list order comes from the store or the table, and both the shown
 * list and the big-number report depend on it.
 */
#include "shell/tasks/TaskDataMgr.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/Log.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/save/JsonUtil.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/util/CSharpMath.h"
#include "framework/save/Serialization.h"
#include "framework/util/BigData.h"
#include "framework/util/BoxNumManager.h"
#include "shell/tasks/Task.h"
#include "shell/tasks/TaskData.h"
#include "shell/tasks/TaskManager.h"

namespace {
const char* const kKey = "TaskDataMgr";

// Sorting weight: progress over target; a task without a target counts as
// done once it has any progress and below everything otherwise.
double ratioOf(TaskData* t) {
    int32_t target = t->_MaxProgress();
    if (target == 0) return t->_Progress > 0 ? 1.0 : -1.0;
    // Progress 3 of 7 weighs about 0.43 and 14 of 7 weighs 2, so a task far past its target sorts
    // ahead of one that just met it.
    return static_cast<double>(t->_Progress) / static_cast<double>(target);
}
}  // namespace

TaskDataMgr::TaskDataMgr() { Load(); }
TaskDataMgr::~TaskDataMgr() = default;

void TaskDataMgr::Load() {
    std::string stored = PlayerPrefsMgr::GetString(kKey);
    if (stored.empty()) {
        MakeFresh();
        return;
    }
    auto list = JsonUtil::fromJson<Serialization<TaskData>>(stored).ToList();
    if (list.empty()) {
        // Unreadable, or a list saved while the table was missing: a list
        // without tasks would stay empty for good.
        engine::Log::Error("TaskDataMgr: the stored task list is unreadable or empty; starting a fresh one");
        // An empty value takes the fresh path above on the next start, even if nothing is saved
        // before then.
        PlayerPrefsMgr::SetString(kKey, "");
        MakeFresh();
        return;
    }
    // Keep every entry the table still knows (progress and claims included),
    // drop only the unknown ones, and add the table's rows the list lacks.
    _Data.clear();
    std::set<int32_t> seen;
    for (TaskData& t : list) {
        if (!t.Row()) {
            engine::Log::Error("TaskDataMgr: stored task " + std::to_string(t._TaskID) +
                               " is not in the task table; it is dropped");
            _IsNeedSave = true;
            continue;
        }
        if (!seen.insert(t._TaskID).second) {
            engine::Log::Error("TaskDataMgr: stored task " + std::to_string(t._TaskID) + " is listed twice; the first is kept");
            _IsNeedSave = true;
            continue;
        }
        // The copy carries along the row pointer that Row() has just cached.
        _Data.push_back(std::make_unique<TaskData>(t));
    }
    // Added rows go to the end in table order: a stored 12, 21 stays in front of the added 1, 2
    // and 11.
    if (const std::vector<Task>* rows = TaskManager::instance()._GetData()) {
        for (const Task& r : *rows) {
            if (seen.count(r.ID)) continue;
            auto t = std::make_unique<TaskData>();
            t->_TaskID = r.ID;
            _Data.push_back(std::move(t));
            _IsNeedSave = true;
        }
    }
}

void TaskDataMgr::MakeFresh() {
    _Data.clear();
    const std::vector<Task>* rows = TaskManager::instance()._GetData();
    // Without a table the list stays empty; if that gets saved, the next Load finds no tasks in it
    // and builds again.
    if (!rows) return;
    for (const Task& r : *rows) {
        auto t = std::make_unique<TaskData>();
        t->_TaskID = r.ID;
        _Data.push_back(std::move(t));
    }
}

void TaskDataMgr::LoginCount() {
    int32_t today = TaskData::Today();
    for (auto& t : _Data) {
        if (t->_Type() != static_cast<int32_t>(TaskType::LJ_Login) || t->_Time == today) continue;
        t->SetProgress(CSharpMath::SatAdd(t->_Progress, 1));
        // SetProgress stamps the day only at the target; below it, this line is what stops a
        // second start today from counting.
        t->_Time = today;
    }
    _IsNeedSave = true;
}

void TaskDataMgr::CompleteTask(TaskType type, int32_t amount, bool add) {
    int32_t today = TaskData::Today();
    // Indexing, not iterators: a nested report walks the same list.
    for (size_t i = 0; i < _Data.size(); ++i) {
        TaskData* t = _Data[i].get();
        if (t->_Type() != static_cast<int32_t>(type)) continue;
        // The stamp comes with the target, so a daily task with target 2 takes two reports in a
        // day and ignores the third.
        if (t->IsDailyTask() && t->_Time == today) continue;
        // Without add the amount replaces the progress, so a level report of 6 after 5 gives 6,
        // not 11. SatAdd stops at the top of the range instead of wrapping.
        t->SetProgress(add ? CSharpMath::SatAdd(t->_Progress, amount) : amount);
    }
    _IsNeedSave = true;
}

void TaskDataMgr::CompleteTask(TaskType type, const BigData& value) {
    std::string text = BoxNumManager::GetValue(value);
    int32_t today = TaskData::Today();
    bool met = false;
    // Walks from the end, and from the matching text on every earlier task of the type is met.
    // With texts 4, 16 and 64, a report of 16 passes over the last and sets the first two to 1; a
    // text that matches none changes no progress.
    for (size_t i = _Data.size(); i-- > 0;) {
        TaskData* t = _Data[i].get();
        if (t->_Type() != static_cast<int32_t>(type)) continue;
        if (!met && t->_StrValue() == text) met = true;
        if (!met) continue;
        if (t->IsDailyTask() && t->_Time == today) continue;
        t->SetProgress(1);
    }
    _IsNeedSave = true;
}

void TaskDataMgr::SaveNow() {
    Serialization<TaskData> s;
    for (auto& t : _Data) s.target.push_back(*t);
    PlayerPrefsMgr::SetString(kKey, JsonUtil::toJson(s));
    _IsNeedSave = false;
}

void TaskDataMgr::OnSecond() {
    if (_IsNeedSave) SaveNow();
    int32_t today = TaskData::Today();
    _RedNum = 0;
    for (auto& t : _Data) {
        // Clearing an old stamp needs no save: a stored stamp of another day lets the task count
        // just as 0 does.
        if (t->_Time != today) t->_Time = 0;
        if (t->_CanClaim()) ++_RedNum;
    }
}

std::vector<TaskData*>& TaskDataMgr::GetShowData(int32_t page) {
    // The one vector is refilled, so a reference kept from an earlier call shows the new content.
    _ShowData.clear();
    std::set<int32_t> taken;
    for (auto& t : _Data) {
        if (t->_Claimed) continue;
        if (page >= 0 && t->_IsDaily() != page) continue;
        int32_t type = t->_Type();
        if (taken.count(type)) continue;
        if (type == static_cast<int32_t>(TaskType::Download)) {
            IMsgRst* r = Msg::Send(MsgID::MoreGameCanOpen);
            if (!r || !r->_B()) continue;
        }
        // Taken only once a task is really listed, so a claimed step makes room for the next step
        // of its type.
        taken.insert(type);
        _ShowData.push_back(t.get());
    }
    // Stable, so tasks of equal weight keep their list order.
    std::stable_sort(_ShowData.begin(), _ShowData.end(),
                     [](TaskData* a, TaskData* b) { return ratioOf(a) > ratioOf(b); });
    return _ShowData;
}

// Unlike GetShowData, this includes claimed tasks and every step of a type.
std::vector<TaskData*> TaskDataMgr::List() const {
    std::vector<TaskData*> out;
    for (auto& t : _Data) out.push_back(t.get());
    return out;
}

void TaskDataMgr::Claim(TaskData* task) {
    if (!task) return;
    task->_Claimed = true;
    _IsNeedSave = true;
}
