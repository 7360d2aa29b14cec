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

// The achievement window: every achievement with its highest claimed step,
// or the progress towards its first step.
class ChengjiuWnd : public UIBase {
public:
    ChengjiuWnd();
    ~ChengjiuWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "ChengjiuWnd"; }
    bool _UIBatching() const override { return false; }

    struct Entry {
        std::string name;
        int32_t step = -1;
        int32_t progress = 0;
        int32_t target = 0;
        TaskData* task = nullptr;
    };
    std::shared_ptr<gui::GList> _List;
    std::vector<Entry> _Entries;

    void ChangeLge() override;

protected:
    bool OnOpen() override;

private:
    void Build();
    void RenderItem(int32_t index, const std::shared_ptr<gui::GObject>& item);
    std::shared_ptr<ChengjiuWnd*> life_;
};
