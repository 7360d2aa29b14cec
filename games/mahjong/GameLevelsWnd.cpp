/*
 * Shows a chapter as pages of level buttons and leads into a level or back to the menu. Refresh
 * renders the pages in order, and that pass finds the first level without stars, which decides the
 * page to show. Swipes, arrows and scrolling keep the list and the _Select controller on the same
 * page. A choice is stored in _STATUS before Hide, and OnHide turns it into the message that opens
 * the next screen.
 */
#include "games/mahjong/GameLevelsWnd.h"

#include <cmath>

#include "engine/Time.h"
#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/ui/GObjectExtension.h"
#include "games/mahjong/GameLevels.h"
#include "games/mahjong/GlobalData.h"
#include "gui/Controller.h"
#include "gui/EventContext.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GList.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/ScrollPane.h"

using Mahjong::GlobalData;

namespace {
// Gives null if the parent or the child is missing, so calls can be chained without checks between
// them.
std::shared_ptr<gui::GComponent> com(const std::shared_ptr<gui::GComponent>& c, const char* name) {
    auto o = c ? c->GetChild(name) : nullptr;
    return o ? o->asCom() : nullptr;
}
}  // namespace

// Callbacks hold this cell weakly, so that one firing late does not touch a destroyed window.
GameLevelsWnd::GameLevelsWnd() : life_(std::make_shared<GameLevelsWnd*>(this)) {}
GameLevelsWnd::~GameLevelsWnd() { *life_ = nullptr; }

// Depends on call order: current must start at 0 and levels must come in ascending order. Stars 3,
// 0, 0 for levels 1 to 3 give 1, 2, 0, and current ends at 2.
int32_t GameLevelsWnd::LevelStatus(int32_t stars, int32_t& current, int32_t level) {
    if (stars > 0) return 1;
    if (current == 0) {
        current = level;
        return 2;
    }
    return 0;
}

// The -1 keeps the twentieth level on its own page: with first 120, level 140 gives 19 / 20 = 0
// and level 141 gives 20 / 20 = 1. A current of 0, meaning no level without stars, falls back to
// page 0.
int32_t GameLevelsWnd::PageOf(int32_t current, int32_t first) {
    const int32_t page = (current - first - 1) / 20;
    return page >= 1 && page <= 5 ? page : 0;
}

void GameLevelsWnd::InitCoinBtn() {
    auto up = com(_Wnd(), "_Uper");
    auto coin = up ? up->GetChild("_CoinBtn") : nullptr;
    _CoinBtn = coin ? coin->asButton() : nullptr;
    if (_CoinBtn) SetCoinBtn();
}

bool GameLevelsWnd::OnOpen() {
    auto wnd = _Wnd();
    std::weak_ptr<GameLevelsWnd*> life = life_;
    auto lit = com(wnd, "_Lit");
    auto lower = com(wnd, "_Lower");
    _List = lit && lit->GetChild("_List") ? lit->GetChild("_List")->asList() : nullptr;
    _Select = lit ? lit->GetController("select") : nullptr;
    if (_List) {
        _List->itemRenderer = [life](int index, const std::shared_ptr<gui::GObject>& item) {
            if (auto p = life.lock(); p && *p) (*p)->RenderPage(index, item);
        };
        if (auto* pane = _List->scrollPane())
            pane->onScroll().Add([life] {
                // Follows a page change made by the scroll pane itself. _Change records it, so
                // that the end of the same touch does not step a second time.
                auto p = life.lock();
                if (!p || !*p || !(*p)->_List || !(*p)->_Select) return;
                auto* sp = (*p)->_List->scrollPane();
                if (sp && sp->currentPageX() != (*p)->_Select->selectedIndex()) {
                    (*p)->_Select->SetSelectedIndex(sp->currentPageX());
                    (*p)->_Change = true;
                }
            });
        _List->onTouchBegin().Add([life](gui::EventContext* ctx) {
            if (auto p = life.lock(); p && *p && ctx) (*p)->_StartPos = {ctx->position.x, ctx->position.y};
        });
        _List->onTouchEnd().Add([life](gui::EventContext* ctx) {
            auto p = life.lock();
            if (!p || !*p || !ctx) return;
            GameLevelsWnd& w = **p;
            w._EndPos = {ctx->position.x, ctx->position.y};
            // From x 300 to 250 dx is -50, a swipe to the left, which goes to the next page. Moves
            // under 10 count as a tap.
            const float dx = w._EndPos.x - w._StartPos.x;
            if (std::fabs(dx) >= 10 && !w._Change) w.Step(dx < 0 ? 1 : -1);
            w._Change = false;
        });
    }
    if (auto l = lit ? lit->GetChild("_Left") : nullptr)
        l->onClick().Add([life] {
            if (auto p = life.lock(); p && *p) (*p)->Step(-1);
        });
    if (auto r = lit ? lit->GetChild("_Right") : nullptr)
        r->onClick().Add([life] {
            if (auto p = life.lock(); p && *p) (*p)->Step(1);
        });
    if (auto back = lower ? lower->GetChild("_Back") : nullptr)
        back->onClick().Add([life] {
            auto p = life.lock();
            if (!p || !*p) return;
            (*p)->_STATUS = GameLevelsStatus::_BACK;
            (*p)->Hide();
        });
    auto task = com(lower, "_Task");
    _TaskRed = task ? task->GetChild("_Red") : nullptr;
    if (_TaskRed) _TaskRed->SetVisible(false);
    if (task) task->onClick().Add([] { Msg::Send(MsgID::OpenTaskWnd); });
    SetTheme(true);
    return UIBase::OnOpen();
}

bool GameLevelsWnd::OnShow() {
    Msg::PlaySound("发牌");
    _STATUS = GameLevelsStatus::_NONE;
    Msg::Send(MsgID::MahjongHide);
    auto up = com(_Wnd(), "_Uper");
    if (auto s = up ? up->GetChild("_StarBtn") : nullptr) s->SetText(std::to_string(GlobalData::GetStars(-1)));
    Refresh();
    // The lucky wheel's day: no window of this game answers it, the request goes out as designed.
    const auto today = engine::Time::Now().dayOfYear;
    if (PlayerPrefsMgr::GetInt("RotateTime", 0) != today) {
        // Touch stays off until the delayed call below; the window can be gone by then, hence the
        // weak pointer and the _Exist check.
        DisTouch();
        std::weak_ptr<GameLevelsWnd*> life = life_;
        gui::GTween::DelayedCall(0.8f)->OnComplete([life] {
            auto p = life.lock();
            if (!p || !*p || !(*p)->_Exist()) return;
            Msg::Send(MsgID::OpenRotateWnd);
            (*p)->CanTouch();
        });
    }
    return UIBase::OnShow();
}

void GameLevelsWnd::Refresh() {
    _Empty = true;
    // Cleared before the list is rendered, because LevelStatus takes the first level without stars
    // only while this is 0. PageOf then reads the result, so it has to come after SetNumItems.
    _ZeroStar = 0;
    if (_List) _List->SetNumItems(6);
    ShowPage(PageOf(_ZeroStar, GlobalData::_PageIndex * GlobalData::_MenuPageCount), false);
    // Moving to the page may have set the flag through onScroll; left on, it would swallow the
    // next swipe.
    _Change = false;
}

void GameLevelsWnd::ShowPage(int32_t page, bool ani) {
    if (_Select) _Select->SetSelectedIndex(page);
    if (_List && _List->scrollPane()) _List->scrollPane()->SetCurrentPageX(page, ani);
}

void GameLevelsWnd::Step(int32_t delta) {
    const int32_t page = (_Select ? _Select->selectedIndex() : 0) + delta;
    _Change = false;
    // There is no wrap: a step before the first or past the sixth page is ignored.
    if (page < 0 || page > 5) return;
    ShowPage(page, true);
    _Change = false;
}

void GameLevelsWnd::RenderPage(int32_t k, const std::shared_ptr<gui::GObject>& item) {
    auto page = item ? item->asCom() : nullptr;
    if (!page) return;
    const int32_t s = GlobalData::_PageIndex * GlobalData::_MenuPageCount;
    std::weak_ptr<GameLevelsWnd*> life = life_;
    for (int32_t j = 0; j < 20; ++j) {
        auto b = com(page, ("l" + std::to_string(j)).c_str());
        if (!b) continue;
        // With s = 120, k = 1 and j = 4 this is level 145.
        const int32_t L = s + 20 * k + 1 + j;
        b->SetText(std::to_string(L));
        const int32_t c = GameLevels::GetStar(L);
        const int32_t st = LevelStatus(c, _ZeroStar, L);
        if (st == 2) _Empty = false;
        if (auto ctl = b->GetController("status")) ctl->SetSelectedIndex(st);
        if (auto group = com(b, "_StarGroup"))
            if (auto ctl = group->GetController("_Star")) ctl->SetSelectedIndex(c > 0 ? std::min(c, 3) : 0);
        // Buttons are rendered again by each Refresh; without the clear, handlers would pile up
        // and one tap would run several times.
        b->onClick().Clear();
        b->SetTouchable(st != 0);
        if (st != 0)
            b->onClick().Add([life, L] {
                // The level starts whatever result the advert reports, as the bool is ignored. The
                // level must be set before Hide, since OnHide sends MahjongOpen.
                Msg::ShowInterstitial([life, L](bool) {
                    auto p = life.lock();
                    if (!p || !*p) return;
                    GlobalData::_Level = L;
                    (*p)->_STATUS = GameLevelsStatus::_START;
                    (*p)->Hide();
                });
            });
        auto gift = b->GetChild("_Libao");
        if (!gift) continue;
        // Only the last button of a page can show a gift, which matches HasLiBao's multiples of 20
        // when the chapter starts on such a multiple.
        gift->SetVisible(j == 19 && GameLevels::HasLiBao(L));
        if (j != 19) continue;
        if (auto gc = gift->asCom())
            if (auto ctl = gc->GetController("status")) ctl->SetSelectedIndex(c > 0 ? 1 : 0);
        gift->onClick().Clear();
        gift->onClick().Add([life, L](gui::EventContext* ctx) {
            // The gift lies inside the level button, so without this its tap would also reach the
            // button and start the level.
            if (ctx) ctx->StopPropagation();
            if (GameLevels::GetStar(L) <= 0) {
                Msg::PlaySound("错误");
                return;
            }
            Msg::Send(MsgID::OpenLevelGift, L, L, MsgCallback([life] {
                auto p = life.lock();
                if (!p || !*p || !(*p)->_Exist()) return;
                // Refresh jumps to the page of the current level, so the page the player was on is
                // kept and shown again.
                const int32_t shown = (*p)->_Select ? (*p)->_Select->selectedIndex() : 0;
                (*p)->Refresh();
                (*p)->ShowPage(shown, false);
            }));
        });
    }
}

bool GameLevelsWnd::OnHide() {
    // Copied and reset first, so a later hide without a new choice sends nothing.
    const GameLevelsStatus s = _STATUS;
    _STATUS = GameLevelsStatus::_NONE;
    if (s == GameLevelsStatus::_START) Msg::Send(MsgID::MahjongOpen);
    else if (s == GameLevelsStatus::_BACK) Msg::Send(MsgID::OpenGameMenu);
    return UIBase::OnHide();
}

bool GameLevelsWnd::OnUpdate(int32_t tick) {
    // Ticks are not counted while the window is hidden. When visible, the red mark is updated once
    // they add up to 1000.
    if (!Visible()) return UIBase::OnUpdate(tick);
    _Tick += tick;
    if (_Tick >= 1000) {
        _Tick = 0;
        if (_TaskRed) _TaskRed->SetVisible(Msg::GetTaskRed() > 0);
    }
    return UIBase::OnUpdate(tick);
}

// Writes the fixed labels again; a missing object is skipped without stopping the others.
void GameLevelsWnd::ChangeLge() {
    auto wnd = _Wnd();
    if (auto t = com(wnd, "_Uper") ? com(wnd, "_Uper")->GetChild("title") : nullptr) _MText(t, "关卡!");
    auto lower = com(wnd, "_Lower");
    if (auto o = lower ? lower->GetChild("_Back") : nullptr) _MText(o, "返回");
    if (auto o = lower ? lower->GetChild("_Task") : nullptr) _MText(o, "任务");
}
