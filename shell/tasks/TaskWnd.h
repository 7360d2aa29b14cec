#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/UIBase.h"

namespace gui {
class GList;
class GObject;
}  // namespace gui

class TaskData;
class TaskDataMgr;

// The task window: the first open task of each kind, with its progress, a
// claim button once it is reached and a go-to action until then.
class TaskWnd : public UIBase {
public:
    TaskWnd();
    ~TaskWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "TaskWnd"; }

    std::shared_ptr<gui::GList> _List;
    std::vector<TaskData*> _TaskData;
    TaskDataMgr* _TaskMgr = nullptr;
    // Opened from a screen with no paused game behind it.
    bool _NotContinuePlay = false;

    void ChangeLge() override;
    void SetStatus(int32_t value) { _NotContinuePlay = value == 1; }
    void Init(TaskDataMgr* mgr);
    // Shows the manager's current list.
    void RefashList();

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    void RenderItem(int32_t index, const std::shared_ptr<gui::GObject>& item);
    void OnClaim(TaskData* task, const std::shared_ptr<gui::GObject>& item);
    void OnGoTo(TaskData* task);
    void WatchVideo();
    std::shared_ptr<TaskWnd*> life_;
};
