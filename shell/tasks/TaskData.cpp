/*
 * Joins the saved state of one task with its table row, and stamps and reports the task when its
 * target is reached. The getters go through Row() and fall back to zero or empty text when there
 * is no row. The JSON functions carry the four saved fields only, so a loaded task finds its row
 * again on first use.
 */
#include "shell/tasks/TaskData.h"

#include "engine/Json.h"
#include "engine/Time.h"
#include "framework/bus/Msg.h"
#include "shell/tasks/Task.h"
#include "shell/tasks/TaskManager.h"

const Task* TaskData::Row() {
    // A failed lookup is not remembered: the pointer stays null and the next call asks the table
    // again.
    if (!_Data) _Data = TaskManager::GetSingleData(_TaskID);
    return _Data;
}

std::string TaskData::_Title() { return Row() ? Row()->Name : std::string(); }
std::string TaskData::_Desc() { return Row() ? Row()->Desc : std::string(); }
int32_t TaskData::_IsDaily() { return Row() ? Row()->IsDaily : 0; }
int32_t TaskData::_Type() { return Row() ? Row()->bType : 0; }
int32_t TaskData::_Reward() { return Row() ? Row()->Reward : 0; }
int32_t TaskData::_MaxProgress() { return Row() ? Row()->IntParams : 0; }
int32_t TaskData::_IntParams() { return _MaxProgress(); }
std::string TaskData::_StrValue() { return Row() ? Row()->StrParams : std::string(); }
int32_t TaskData::_Lv() { return Row() ? Row()->lv : 0; }

bool TaskData::_CanClaim() {
    if (_Claimed) return false;
    int32_t target = _MaxProgress();
    // With a target of 10, progress 10 can be claimed and 9 cannot; with target 0, progress 1 is
    // enough.
    return target != 0 ? _Progress >= target : _Progress > 0;
}

const Task* TaskData::ChengjiuRow() {
    const std::vector<Task>* rows = TaskManager::instance()._GetData();
    if (!rows) return nullptr;
    int32_t type = _Type();
    // Matched by type, not by id, so a step that names no achievement still reports the one named
    // on another row of its type.
    for (const Task& r : *rows)
        if (r.bType == type && !r.achievement.empty()) return &r;
    return nullptr;
}

bool TaskData::_HaveChengjiu() { return ChengjiuRow() != nullptr; }

std::string TaskData::_ChengjiuName() {
    const Task* r = ChengjiuRow();
    return r ? r->achievement : std::string();
}

int32_t TaskData::Today() { return engine::Time::Now().dayOfYear; }

void TaskData::SetProgress(int32_t p) {
    _Progress = p;
    if (p < _MaxProgress()) return;
    // Stamped before the sends: the daily report can walk the same list again, and a daily task
    // stamped today is skipped there instead of counting itself once more.
    _Time = Today();
    if (IsDailyTask()) Msg::Send(MsgID::CompleteTask, TaskType::LJ_CompleteDaily, 1, true);
    if (_HaveChengjiu()) Msg::Send(MsgID::ChengjiuTip, this);
}

namespace {
template <class J>
void WriteTask(J& j, const TaskData& t) {
    j = J{{"_TaskID", t._TaskID}, {"_Progress", t._Progress}, {"_Claimed", t._Claimed}, {"_Time", t._Time}};
}
}  // namespace

void to_json(nlohmann::json& j, const TaskData& t) { WriteTask(j, t); }
void to_json(nlohmann::ordered_json& j, const TaskData& t) { WriteTask(j, t); }

// A field that is missing reads as its default; one of the wrong type throws,
// which makes the whole stored list unreadable.
void from_json(const nlohmann::json& j, TaskData& t) {
    // Unlike the fields below, a missing id throws, since the entry could not be tied to a row.
    const nlohmann::json& id = j.at("_TaskID");
    if (!id.is_number()) throw nlohmann::json::type_error::create(302, "_TaskID is not a number", &id);
    t._TaskID = engine::JsonInt<int32_t>(id, 0);
    t._Progress = j.contains("_Progress") ? engine::JsonInt<int32_t>(j["_Progress"], 0) : 0;
    t._Claimed = j.value("_Claimed", false);
    t._Time = j.contains("_Time") ? engine::JsonInt<int32_t>(j["_Time"], 0) : 0;
    // A reused object must not keep the row of its former id.
    t._Data = nullptr;
}
