/*
 * Fills the achievement window. OnOpen hooks up the list's renderer, then Build asks the bus for
 * the tasks and folds those of one achievement into a single entry. Setting the item count has the
 * list draw its rows through RenderItem, so the renderer is assigned before Build runs. Entries
 * point to tasks they do not own.
 */
#include "shell/achievements/ChengjiuWnd.h"

#include <algorithm>

#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgResults.h"
#include "framework/ui/GObjectExtension.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GList.h"
#include "gui/GProgressBar.h"
#include "gui/UIPackage.h"
#include "shell/tasks/TaskData.h"

ChengjiuWnd::ChengjiuWnd() : life_(std::make_shared<ChengjiuWnd*>(this)) {}
// A renderer called later finds null or an expired pointer and draws nothing.
ChengjiuWnd::~ChengjiuWnd() { *life_ = nullptr; }

void ChengjiuWnd::ChangeLge() {
    SetTitle("成就！");
    // The count is unchanged; setting it again has the rows rendered anew with their current
    // texts.
    if (_List) _List->SetNumItems(static_cast<int>(_Entries.size()));
}

bool ChengjiuWnd::OnOpen() {
    _List = nullptr;
    if (auto list = _Wnd()->GetChild("_List")) _List = list->asList();
    if (_List) {
        std::weak_ptr<ChengjiuWnd*> life = life_;
        _List->itemRenderer = [life](int index, gui::GObjectPtr item) {
            if (auto p = life.lock(); p && *p) (*p)->RenderItem(index, item);
        };
    }
    Build();
    return UIBase::OnOpen();
}

void ChengjiuWnd::Build() {
    _Entries.clear();
    IMsgRst* r = Msg::Send(MsgID::TaskList);
    auto* list = dynamic_cast<MsgRstListTaskData*>(r);
    if (list) {
        for (TaskData* t : list->_Result) {
            if (!t || !t->_HaveChengjiu()) continue;
            std::string n = t->_ChengjiuName();
            auto it = std::find_if(_Entries.begin(), _Entries.end(), [&](const Entry& e) { return e.name == n; });
            // The first task seen opens the entry at step -1, so an achievement with nothing
            // claimed shows that task's progress.
            if (it == _Entries.end()) {
                _Entries.push_back({n, -1, t->_Progress, t->_MaxProgress(), t});
                it = _Entries.end() - 1;
            }
            // Only claimed tasks raise the step, in whatever order they come: claimed steps 1 and
            // 2 with an unclaimed 3 give 2.
            if (t->_Claimed && t->_Lv() > it->step) *it = {n, t->_Lv(), t->_Progress, t->_MaxProgress(), t};
        }
    }
    if (_List) _List->SetNumItems(static_cast<int>(_Entries.size()));
}

void ChengjiuWnd::RenderItem(int32_t index, const std::shared_ptr<gui::GObject>& item) {
    if (index < 0 || static_cast<size_t>(index) >= _Entries.size() || !item || !item->asCom()) return;
    const Entry& e = _Entries[static_cast<size_t>(index)];
    auto com = item->asCom();
    _MText(item, e.name);
    item->SetIcon(gui::UIPackage::GetItemURL("Game", e.name));
    if (auto desc = com->GetChild("desc"); desc && e.task) MTextFormat(desc, e.task->_Desc(), e.target);
    // A claimed step 0 has no level to show, so it keeps the bar.
    bool stepped = e.step > 0;
    if (auto lv = com->GetChild("_lvCoin")) {
        lv->SetVisible(stepped);
        lv->SetText("lv." + std::to_string(e.step));
    }
    if (auto bar = com->GetChild("bar")) {
        bar->SetVisible(!stepped);
        if (auto p = bar->asProgress()) {
            // Progress 900 of 500 shows as 500 of 500; a target of 0 gives 0 of 1, so the bar's
            // maximum stays positive.
            int32_t target = std::max(0, e.target);
            p->SetMax(std::max(1, target));
            p->SetValue(std::clamp(e.progress, 0, target));
        }
    }
}
