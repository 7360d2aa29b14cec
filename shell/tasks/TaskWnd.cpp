/*
 * Shows the manager's current tasks as list rows and acts on their two buttons. Init stores the
 * manager and fills the list; RenderItem then binds each row to one task, showing either the claim
 * or the go-to button. A claim marks and saves the task, pays the coins and refreshes the list,
 * while go-to starts a video, sends a message or closes the window, depending on the task's kind.
 */
#include "shell/tasks/TaskWnd.h"

#include "framework/boot/AppParam.h"
#include "framework/bus/Msg.h"
#include "framework/bus/TaskType.h"
#include "framework/ui/GObjectExtension.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "gui/GList.h"
#include "gui/GProgressBar.h"
#include "gui/Transition.h"
#include "shell/tasks/TaskData.h"
#include "shell/tasks/TaskDataMgr.h"

namespace {
// Paid for a video started from a go-to button, separately from the reward of the task itself.
const int32_t kVideoCoins = 100;
}  // namespace

// life_ is a shared cell holding this window's address. Callbacks keep only a weak reference to it
// and test both the cell and its content, so one that fires after the window is destroyed does
// nothing.
TaskWnd::TaskWnd() : life_(std::make_shared<TaskWnd*>(this)) {}
TaskWnd::~TaskWnd() { *life_ = nullptr; }

void TaskWnd::ChangeLge() { SetTitle("任务！"); }

bool TaskWnd::OnOpen() {
    _List = nullptr;
    if (auto list = _Wnd()->GetChild("_List")) _List = list->asList();
    if (_List) {
        std::weak_ptr<TaskWnd*> life = life_;
        _List->itemRenderer = [life](int index, gui::GObjectPtr item) {
            if (auto p = life.lock(); p && *p) (*p)->RenderItem(index, item);
        };
    }
    return UIBase::OnOpen();
}

void TaskWnd::Init(TaskDataMgr* mgr) {
    _TaskMgr = mgr;
    RefashList();
}

void TaskWnd::RefashList() {
    if (!_Exist() || !_List || !_TaskMgr) return;
    // The pointers are borrowed from the manager. The snapshot must be replaced before the item
    // count is set, because rows look up their task in it by index.
    _TaskData = _TaskMgr->GetShowData();
    _List->SetNumItems(static_cast<int>(_TaskData.size()));
}

void TaskWnd::RenderItem(int32_t index, const std::shared_ptr<gui::GObject>& item) {
    if (index < 0 || static_cast<size_t>(index) >= _TaskData.size() || !item || !item->asCom()) return;
    TaskData* task = _TaskData[index];
    auto com = item->asCom();
    _MText(com->GetChild("title"), task->_Title());
    int32_t target = task->_MaxProgress();
    // A non-zero target is the number put into the description; a target of 0 means the task
    // supplies a string instead.
    if (target != 0)
        MTextFormat(com->GetChild("desc"), task->_Desc(), target);
    else
        MTextFormat(com->GetChild("desc"), task->_Desc(), task->_StrValue());
    bool claimable = task->_CanClaim();
    if (auto bar = com->GetChild("bar"); bar && bar->asProgress()) {
        auto progress = bar->asProgress();
        // A claimable task without a numeric target has no ratio to draw, so 1 of 1 shows a full
        // bar. Otherwise a target of 20 with progress 5 shows 5 of 20.
        if (claimable && target == 0) {
            progress->SetMax(1);
            progress->SetValue(1);
        } else {
            progress->SetMax(target);
            progress->SetValue(task->_Progress);
        }
    }
    if (auto coin = com->GetChild("coinLab")) coin->SetText("x" + std::to_string(task->_Reward()));
    com->SetAlpha(1);

    std::weak_ptr<TaskWnd*> life = life_;
    std::weak_ptr<gui::GObject> weakItem = item;
    if (auto claim = com->GetChild("_ClaimBtn")) {
        claim->SetVisible(claimable);
        _MText(claim, "领取");
        // A row object can be rendered again for another task; without the clear, one tap would
        // also run the handler of the earlier task.
        claim->onClick().Clear();
        claim->onClick().Add([life, task, weakItem] {
            if (auto p = life.lock(); p && *p) (*p)->OnClaim(task, weakItem.lock());
        });
    }
    if (auto go = com->GetChild("_GoToBtn")) {
        go->SetVisible(!claimable);
        _MText(go, "前往");
        go->onClick().Clear();
        go->onClick().Add([life, task] {
            if (auto p = life.lock(); p && *p) (*p)->OnGoTo(task);
        });
    }
}

void TaskWnd::OnClaim(TaskData* task, const std::shared_ptr<gui::GObject>& item) {
    // The flag is set before anything is paid, so a second tap while the row is still hiding
    // returns here and pays nothing.
    if (!task || task->_Claimed) return;
    task->_Claimed = true;
    if (_TaskMgr) _TaskMgr->SaveNow();

    // The coins are credited with the claim, written through in the same
    // commit; the flight is only the picture, so a kill during it loses nothing.
    int32_t reward = task->_Reward();
    Msg::InComeCoins(reward, "任务奖励：" + std::to_string(reward));
    Vector2 start = AppParam::offxy;
    auto com = item ? item->asCom() : nullptr;
    if (com)
        if (auto icon = com->GetChild("icon"))
            start = LocalToGlobal(icon, Vector2(icon->width() / 2, icon->height() / 2), true);
    // The arrival callback is empty because the reward is already credited; paying there as well
    // would double it.
    Msg::PlayLoopBeizer(start, _CoinBtnPos, [] {}, _CoinIcon.get(), 1.6f, "");

    std::weak_ptr<TaskWnd*> life = life_;
    auto refresh = [life] {
        if (auto p = life.lock(); p && *p) (*p)->RefashList();
    };
    // The list is rebuilt through the transition's callback, so the row can play it first. Without
    // a row or that transition, the refresh runs at once.
    auto hidden = com ? com->GetTransition("Hidden") : nullptr;
    if (hidden)
        hidden->Play(refresh);
    else
        refresh();
}

void TaskWnd::OnGoTo(TaskData* task) {
    if (!task) return;
    switch (static_cast<TaskType>(task->_Type())) {
        case TaskType::Daily_Ads:
        case TaskType::LJ_LookAds:
            WatchVideo();
            break;
        case TaskType::Daily_Share:
            Msg::Send(MsgID::OnShare);
            break;
        case TaskType::Youtube:
            Msg::Send(MsgID::OnYoutube);
            break;
        case TaskType::Download:
            Msg::Send(MsgID::MoreGameOpen, MsgCallbackBool([](bool) {}));
            Msg::UmengLog("OtherGame", "task jump");
            break;
        // These kinds have no screen of their own to open from here, so the window just closes,
        // and OnClose decides whether play resumes.
        case TaskType::Daily_Login:
        case TaskType::Daily_PlayGame:
        case TaskType::Daily_Tools:
        case TaskType::Daily_GetCoin:
        case TaskType::LJ_Login:
        case TaskType::LJ_Time:
        case TaskType::LJ_UseCoin:
        case TaskType::LJ_Continue:
        case TaskType::LJ_CompleteDaily:
        case TaskType::Max_MixScore:
        case TaskType::LJ_BackTools:
        case TaskType::LJ_Bom:
        case TaskType::LJ_Switch:
        case TaskType::LJ_MixNum:
        case TaskType::Max_Score:
        case TaskType::Bom_Block:
            Close();
            break;
        default:
            break;
    }
}

void TaskWnd::WatchVideo() {
    std::weak_ptr<TaskWnd*> life = life_;
    Msg::ShowVideo([life](bool watched) {
        if (!watched) return;
        auto p = life.lock();
        if (!p || !*p) return;
        // Unlike a claim, the coins are credited by the flight's callback, which captures nothing
        // and so does not need the window by then.
        Msg::PlayLoopBeizer(AppParam::offxy, (*p)->_CoinBtnPos, [] {
            Msg::InComeCoins(kVideoCoins, "任务界面直接看视频：" + std::to_string(kVideoCoins));
        }, (*p)->_CoinIcon.get(), 1.6f, "");
    });
}

bool TaskWnd::OnClose() {
    // Play is sent only when a paused game waits behind the window; SetStatus(1) suppresses it.
    if (!_NotContinuePlay) Msg::Send(MsgID::Play);
    return UIBase::OnClose();
}
