/*
 * Runs the chapter list as a window that leaves by recorded reason. Showing it calls Refresh,
 * which reads the star total and has the list call RenderItem for each row; rows and buttons get
 * click handlers that store a value in _STATUS and hide the window. OnHide then turns that value
 * into the message that opens the next screen. Handlers reach the window through a weak reference
 * to life_, so one that fires after the window is gone does nothing.
 */
#include "games/mahjong/GameMenuWnd.h"

#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "games/mahjong/GlobalData.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GList.h"
#include "shell/online/OnlineBtn.h"

using Mahjong::GlobalData;

namespace {
// Passes null through: a missing parent, a missing child or a child that is no component all give
// null, so callers test just the end result.
std::shared_ptr<gui::GComponent> com(const std::shared_ptr<gui::GComponent>& c, const char* name) {
    auto o = c ? c->GetChild(name) : nullptr;
    return o ? o->asCom() : nullptr;
}
}  // namespace

GameMenuWnd::GameMenuWnd() : life_(std::make_shared<GameMenuWnd*>(this)) {}
// Callbacks hold life_ weakly and test both the lock and the pointer inside. Clearing the pointer
// covers a callback that already holds the lock while the window is destroyed.
GameMenuWnd::~GameMenuWnd() { *life_ = nullptr; }

void GameMenuWnd::InitCoinBtn() {
    auto up = com(_Wnd(), "_Uper");
    auto coin = up ? up->GetChild("_CoinBtn") : nullptr;
    _CoinBtn = coin ? coin->asButton() : nullptr;
    if (_CoinBtn) SetCoinBtn();
}

bool GameMenuWnd::OnOpen() {
    auto wnd = _Wnd();
    std::weak_ptr<GameMenuWnd*> life = life_;
    auto big = com(wnd, "_Big");
    auto lower = com(wnd, "_Lower");
    auto up = com(wnd, "_Uper");
    _List = big && big->GetChild("_List") ? big->GetChild("_List")->asList() : nullptr;
    if (_List) {
        // Must be set before Refresh calls SetNumItems, because that is what makes the rows
        // render.
        _List->itemRenderer = [life](int index, const std::shared_ptr<gui::GObject>& item) {
            if (auto p = life.lock(); p && *p) (*p)->RenderItem(index, item);
        };
    }
    if (auto online = big ? big->GetChild("_Libao") : nullptr)
        if (auto b = online->asButton()) _Online = std::make_unique<OnlineBtn>(b);
    if (auto back = lower ? lower->GetChild("_Back") : nullptr)
        back->onClick().Add([life] {
            auto p = life.lock();
            if (!p || !*p) return;
            (*p)->_STATUS = GameMenuStutas::_BACK;
            (*p)->Hide();
        });
    auto task = com(lower, "_Task");
    _TaskRed = task ? task->GetChild("_Red") : nullptr;
    // The dot stays hidden until OnUpdate has first polled the task count.
    if (_TaskRed) _TaskRed->SetVisible(false);
    if (task) task->onClick().Add([] { Msg::Send(MsgID::OpenTaskWnd); });
    if (auto s = up ? up->GetChild("_Settings") : nullptr)
        s->onClick().Add([] { Msg::Send(MsgID::OpenSettingWnd); });
    SetTheme(true);
    return UIBase::OnOpen();
}

bool GameMenuWnd::OnShow() {
    Msg::PlaySound("发牌");
    Msg::Send(MsgID::MahjongHide);
    // Drops any leftover reason, so a hide that no click caused sends no message.
    _STATUS = GameMenuStutas::_NONE;
    Refresh();
    return UIBase::OnShow();
}

void GameMenuWnd::Refresh() {
    // RenderItem reads _TotalStar and writes _SubIndex, so both are set before SetNumItems. With
    // 600 stars chapters 0 to 2 are open (2 * 250 = 500), chapter 3 needs 750, and _SubIndex ends
    // as 3; the list then scrolls to that row. With no locked row it stays -1 and the list doesn't
    // scroll.
    _SubIndex = -1;
    _TotalStar = GlobalData::GetTotalStar();
    auto big = com(_Wnd(), "_Big");
    if (auto s = big ? big->GetChild("_StarBtn") : nullptr) s->SetText(std::to_string(_TotalStar));
    if (!_List) return;
    // 1800 / 120 gives 15 rows.
    _List->SetNumItems(GlobalData::_MaxLevel / GlobalData::_MenuPageCount);
    if (_SubIndex >= 0) _List->ScrollToView(_SubIndex, false, false);
}

void GameMenuWnd::RenderItem(int32_t i, const std::shared_ptr<gui::GObject>& item) {
    auto c = item ? item->asCom() : nullptr;
    if (!c) return;
    if (auto s = c->GetChild("_Stage")) MTextFormat(s, "章节{0}", i + 1);
    auto lock = c->GetController("_Lock");
    auto level = c->GetChild("_Level");
    std::weak_ptr<GameMenuWnd*> life = life_;
    // Each Refresh can render the same item again; without the clear the handlers would pile up
    // and an opened row would still play the error sound.
    item->onClick().Clear();
    if (!IsOpen(i, _TotalStar)) {
        if (lock) lock->SetSelectedIndex(1);
        if (level) MTextFormat(level, "{0} 解锁", _LockCount * i);
        // Rows come in rising order, so the first locked one is kept and later ones leave it
        // alone.
        if (_SubIndex < 0) _SubIndex = i;
        item->onClick().Add([] { Msg::PlaySound("错误"); });
        return;
    }
    if (lock) lock->SetSelectedIndex(0);
    if (auto s = c->GetChild("_StarCount")) s->SetText(std::to_string(GlobalData::GetStars(i)) + "/360");
    if (level)
        MTextFormat(level, "Lv.{0}",
                    std::to_string(120 * i + 1) + "-" + std::to_string(120 * (i + 1)));
    item->onClick().Add([life, i] {
        auto p = life.lock();
        if (!p || !*p) return;
        (*p)->_STATUS = GameMenuStutas::_LIST;
        // Set before Hide, because OnHide sends the message that opens the level list, and
        // GetStars(-1) reads this index.
        GlobalData::_PageIndex = i;
        (*p)->Hide();
    });
}

bool GameMenuWnd::OnHide() {
    // The reason is copied and cleared before the message goes out, so it is used once even if a
    // receiver shows this window again.
    const GameMenuStutas s = _STATUS;
    _STATUS = GameMenuStutas::_NONE;
    if (s == GameMenuStutas::_BACK) Msg::Send(MsgID::OpenMain);
    else if (s == GameMenuStutas::_LIST) Msg::Send(MsgID::OpenGameLevels);
    return UIBase::OnHide();
}

bool GameMenuWnd::OnUpdate(int32_t tick) {
    if (!Visible()) return UIBase::OnUpdate(tick);
    if (_Online) _Online->OnUpdate(tick);
    _Tick += tick;
    if (_Tick >= 1000) {
        // Restarts from zero and drops the excess: 990 + 20 triggers a poll and leaves 0, not 10.
        // A hidden window doesn't add to the sum.
        _Tick = 0;
        if (_TaskRed) _TaskRed->SetVisible(Msg::GetTaskRed() > 0);
    }
    return UIBase::OnUpdate(tick);
}

void GameMenuWnd::ChangeLge() {
    auto wnd = _Wnd();
    if (auto t = com(wnd, "_Uper") ? com(wnd, "_Uper")->GetChild("title") : nullptr) _MText(t, "菜单！");
    auto lower = com(wnd, "_Lower");
    if (auto o = lower ? lower->GetChild("_Back") : nullptr) _MText(o, "返回");
    if (auto o = lower ? lower->GetChild("_Task") : nullptr) _MText(o, "任务");
}
