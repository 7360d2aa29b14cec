/*
 * Lays out a month as day cells, starts the level of the chosen day and pays the month's chests.
 * OnOpen reads today's date and wires the controls; OnShow and StepMonth both lead to Page, which
 * rebuilds the state for the month in view. Rendering also counts: RenderCell adds the won days to
 * _MaxStar and finds today, so Chests and Buttons must run after the list is filled. StartDay
 * hands the day to the game through ChallengeData::_KeyID and closes the window, while another
 * close may send the message given to SetFrom.
 */
#include "games/mahjong/ChallengeWnd.h"

#include <cstdio>

#include "engine/Time.h"
#include "framework/bus/Msg.h"
#include "framework/effects/UIGraphMgr.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/ui/GObjectExtension.h"
#include "games/mahjong/ChallengeData.h"
#include "gui/Controller.h"
#include "gui/EventContext.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GList.h"
#include "gui/GProgressBar.h"
#include "gui/Transition.h"

namespace {
// Indexed by month - 1. StepMonth keeps the month within 1..12, and Page checks the range again
// before the lookup.
const char* const kMonths[12] = {"一月", "二月", "三月", "四月", "五月", "六月",
                                 "七月", "八月", "九月", "十月", "十一月", "十二月"};
}

// life_ is a shared cell that holds the window's address. Callbacks that capture it weakly can
// fire after the window is gone: they then find nothing and return.
ChallengeWnd::ChallengeWnd() : life_(std::make_shared<ChallengeWnd*>(this)) {}
// A callback may hold a locked copy of the cell at this moment; the null tells it that the window
// is gone.
ChallengeWnd::~ChallengeWnd() { *life_ = nullptr; }

// Day 0 is no real date, so the prefix stands for the whole month, and the chest index tells its
// four entries apart.
std::string ChallengeWnd::ChestKey(int32_t year, int32_t month, int32_t chest) {
    return std::to_string(ChallengeData::DateKey(year, month, 0)) + "_Reward" + std::to_string(chest);
}

// A 31-day month with firstWeekday 5 gives 36 cells, with day 1 at index 5. firstWeekday must not
// be negative, as the cast would turn it into a huge size.
std::vector<int32_t> ChallengeWnd::Cells(int32_t firstWeekday, int32_t days) {
    std::vector<int32_t> cells(static_cast<size_t>(firstWeekday), -1);
    for (int32_t d = 1; d <= days; ++d) cells.push_back(d);
    return cells;
}

// The day comes first: (2024, 3, 5) gives 05/03/2024.
std::string ChallengeWnd::DateText(int32_t year, int32_t month, int32_t day) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%d", day, month, year);
    return buf;
}

int32_t ChallengeWnd::Key(int32_t day) const { return ChallengeData::DateKey(_CurrentYear, _CurrentMonth, day); }

// A child missing on the way leaves _CoinBtn null, and SetCoinBtn is then skipped.
void ChallengeWnd::InitCoinBtn() {
    auto w = _Wnd();
    auto up = w && w->GetChild("_Uper") ? w->GetChild("_Uper")->asCom() : nullptr;
    auto coin = up ? up->GetChild("_CoinBtn") : nullptr;
    _CoinBtn = coin ? coin->asButton() : nullptr;
    if (_CoinBtn) SetCoinBtn();
}

void ChallengeWnd::InitCloseBtn() {
    auto w = _Wnd();
    auto up = w && w->GetChild("_Uper") ? w->GetChild("_Uper")->asCom() : nullptr;
    auto close = up ? up->GetChild("_CloseBtn") : nullptr;
    _CloseBtn = close ? close->asButton() : nullptr;
    if (_CloseBtn)
        _CloseBtn->onClick().Add([this](gui::EventContext* ctx) { OnCloseBtn(ctx); });
}

bool ChallengeWnd::OnOpen() {
    auto wnd = _Wnd();
    const engine::LocalDateTime now = engine::Time::Now();
    _NowYear = _CurrentYear = now.year;
    _NowMonth = _CurrentMonth = now.month;
    _NowDay = now.day;
    // The number of blank cells is the weekday of the 1st, derived here from today's weekday and
    // day number. StepMonth gets it from Weekday instead.
    _CurrentDayWeek = ChallengeData::GetMonthFirstWeek(now.dayOfWeek, now.day);
    _CurentDayNum = ChallengeData::DaysInMonth(now.year, now.month);
    // Past, today and future are judged against this key until OnOpen runs again, even if midnight
    // passes meanwhile.
    _NowKey = ChallengeData::DateKey(now.year, now.month, now.day);
    std::weak_ptr<ChallengeWnd*> life = life_;
    auto cal = wnd->GetChild("_Calendar") ? wnd->GetChild("_Calendar")->asCom() : nullptr;
    _List = cal && cal->GetChild("_List") ? cal->GetChild("_List")->asList() : nullptr;
    _MonthLab = cal ? cal->GetChild("_MonthLab") : nullptr;
    if (_List) {
        _List->itemRenderer = [life](int i, const std::shared_ptr<gui::GObject>& item) {
            if (auto p = life.lock(); p && *p) (*p)->RenderCell(i, item);
        };
        // Held weakly because the list owns this handler: a shared pointer in it would form a
        // cycle and keep the list alive.
        std::weak_ptr<gui::GList> list = _List;
        // The clicked object is turned from a child index into an item index, since ClickCell uses
        // the number to look up _Data.
        _List->onClickItem().Add([life, list](gui::EventContext* ctx) {
            auto p = life.lock();
            auto l = list.lock();
            if (!p || !*p || !l || !ctx || !ctx->item) return;
            (*p)->ClickCell(l->ChildIndexToItemIndex(l->GetChildIndex(ctx->item)));
        });
    }
    if (auto b = cal ? cal->GetChild("_LeftBtn") : nullptr)
        b->onClick().Add([life] {
            if (auto p = life.lock(); p && *p) (*p)->StepMonth(-1);
        });
    if (auto b = cal ? cal->GetChild("_RightBtn") : nullptr)
        b->onClick().Add([life] {
            if (auto p = life.lock(); p && *p) (*p)->StepMonth(1);
        });
    _StartBtn = wnd->GetChild("_StartBtn");
    _AdsStartBtn = wnd->GetChild("_AdsStartBtn");
    if (_StartBtn)
        _StartBtn->onClick().Add([life] {
            if (auto p = life.lock(); p && *p) (*p)->StartDay(false);
        });
    if (_AdsStartBtn) {
        _AdsStartBtn->SetEnabled(Msg::HasVideo());
        _AdsStartBtn->onClick().Add([life] {
            if (auto p = life.lock(); p && *p) (*p)->StartDay(true);
        });
    }
    _DateTex = wnd->GetChild("date");
    _NumTex = wnd->GetChild("num");
    _StTex = wnd->GetChild("st");
    _Bar = wnd->GetChild("_bar") ? wnd->GetChild("_bar")->asProgress() : nullptr;
    if (_Bar) {
        // 25 is the last threshold in _Rewards_Star, so a full bar means that the last chest is
        // earned.
        _Bar->SetMax(25);
        if (_Bar->asCom())
            if (auto t = _Bar->asCom()->GetChild("title")) t->SetVisible(false);
    }
    if (_DateTex) _DateTex->SetText(DateText(_NowYear, _NowMonth, _NowDay));
    for (int32_t i = 0; i < 4; ++i) {
        _Chests[static_cast<size_t>(i)] = wnd->GetChild("_Libao" + std::to_string(i));
        if (auto c = _Chests[static_cast<size_t>(i)]) {
            // The chest's label is the number of won days it needs: 3, 7, 14 or 25.
            c->SetText(std::to_string(_Rewards_Star[static_cast<size_t>(i)]));
            c->onClick().Add([life, i] {
                if (auto p = life.lock(); p && *p) (*p)->ClickChest(i);
            });
        }
    }
    UIGraphMgr::SetStarGraph(wnd);
    SetTheme(true);
    return UIBase::OnOpen();
}

bool ChallengeWnd::OnShow() {
    // This overwrites an earlier value, so SetFrom has to be called after the show. With -1 left
    // in place, OnClose sends nothing.
    _FromMsgID = -1;
    Page();
    return UIBase::OnShow();
}

void ChallengeWnd::SetFrom(int32_t msgId) { _FromMsgID = msgId; }

void ChallengeWnd::Page() {
    _Data = Cells(_CurrentDayWeek, _CurentDayNum);
    _Select = 0;
    // Must be zero before SetNumItems, because RenderCell adds one for each won day as the cells
    // are drawn.
    _MaxStar = 0;
    // The selection starts on today when the month shows it, else on nothing:
    // a day of another month can never be started by a leftover choice.
    _Index = 0;
    if (_List) {
        _List->SetNumItems(static_cast<int>(_Data.size()));
        // _Index is a day number and _Select a cell index. With 5 blanks and today the 10th,
        // RenderCell leaves them at 10 and 14; -1 clears the list's selection.
        _List->SetSelectedIndex(_Index > 0 ? _Select : -1);
    }
    Chests();
    if (_MonthLab && _CurrentMonth >= 1 && _CurrentMonth <= 12)
        _MText(_MonthLab, kMonths[_CurrentMonth - 1]);
    if (_StTex) MTextFormat(_StTex, "历史累计:{0}", _MaxStar);
    if (_Index > 0 && _DateTex) _DateTex->SetText(DateText(_CurrentYear, _CurrentMonth, _Index));
    Buttons();
}

// Draws one cell and, as side effects, counts a won day and makes today the chosen day. Each full
// redraw must therefore start with _MaxStar at 0.
void ChallengeWnd::RenderCell(int32_t i, const std::shared_ptr<gui::GObject>& item) {
    auto c = item ? item->asCom() : nullptr;
    if (!c || i < 0 || i >= static_cast<int32_t>(_Data.size())) return;
    const int32_t v = _Data[static_cast<size_t>(i)];
    // A blank before the first day keeps its place in the grid: it is only
    // see-through and untouchable, since a hidden cell would close the gap.
    if (v <= 0) {
        c->SetAlpha(0);
        c->SetTouchable(false);
        return;
    }
    // The same cell object may have been a blank in the month shown before, so both settings are
    // restored.
    c->SetAlpha(1);
    c->SetTouchable(true);
    c->SetText(std::to_string(v));
    const int32_t k = Key(v);
    // Marks the day passed to DailyUpdate. The key is kept until OnClose, so a redraw before then
    // plays the transition again.
    if (k == _UpdateKey)
        if (auto t = c->GetTransition("tran")) t->Play();
    // Page 0 is a past day, 1 is today and 2 is a day to come.
    if (auto sel = c->GetController("_Select")) {
        if (k < _NowKey) sel->SetSelectedIndex(0);
        else if (k > _NowKey) sel->SetSelectedIndex(2);
        else {
            sel->SetSelectedIndex(1);
            _Index = v;
            _Select = i;
        }
    }
    const bool won = ChallengeData::GetStar(k) > 0;
    if (auto star = c->GetController("_Star")) star->SetSelectedIndex(won ? 1 : 0);
    if (won) ++_MaxStar;
}

// Offers the one start button that fits the chosen day. If today is the 10th, an unwon 5th gets
// the video button, a won 5th and the 10th itself get the free one, and the 12th shows the free
// one disabled.
void ChallengeWnd::Buttons() {
    if (!_StartBtn || !_AdsStartBtn) return;
    const int32_t k = _Index > 0 ? Key(_Index) : 0;
    if (k == 0) {
        // Nothing chosen: nothing to start.
        _StartBtn->SetVisible(true);
        _StartBtn->SetEnabled(false);
        _AdsStartBtn->SetVisible(false);
        return;
    }
    const bool won = ChallengeData::GetStar(k) > 0;
    _StartBtn->SetEnabled(true);
    if (k < _NowKey && !won) {
        _AdsStartBtn->SetVisible(true);
        _AdsStartBtn->SetEnabled(Msg::HasVideo());
        _StartBtn->SetVisible(false);
    } else {
        _StartBtn->SetVisible(true);
        _StartBtn->SetEnabled(k <= _NowKey);
        _AdsStartBtn->SetVisible(false);
    }
}

// A tap on a blank keeps the earlier choice. A future day can be chosen, but Buttons then disables
// its start.
void ChallengeWnd::ClickCell(int32_t cell) {
    if (cell < 0 || cell >= static_cast<int32_t>(_Data.size())) return;
    const int32_t v = _Data[static_cast<size_t>(cell)];
    if (v <= 0) return;
    _Index = v;
    if (_DateTex) _DateTex->SetText(DateText(_CurrentYear, _CurrentMonth, v));
    Buttons();
}

// Shows _MaxStar as it stands, so the cells of the month must have been rendered first.
void ChallengeWnd::Chests() {
    if (_Bar) _Bar->TweenValue(static_cast<float>(_MaxStar), 0.5f);
    const std::string total = std::to_string(_MaxStar) + "/25";
    if (_NumTex) {
        _NumTex->SetText(total);
        _NumTex->SetGrayed(_MaxStar < 25);
    }
    if (auto w = _Wnd())
        if (auto t = w->GetChild("_Libao")) t->SetText(total);
    for (int32_t i = 0; i < 4; ++i) {
        auto c = _Chests[static_cast<size_t>(i)];
        auto com = c ? c->asCom() : nullptr;
        auto shake = com ? com->GetController("Shake") : nullptr;
        if (!shake) continue;
        // Earned and not yet claimed: with 7 won days and chest 0 already taken, only chest 1
        // shakes.
        const bool ready = _MaxStar >= _Rewards_Star[static_cast<size_t>(i)] &&
                           PlayerPrefsMgr::GetInt(ChestKey(_CurrentYear, _CurrentMonth, i), 0) == 0;
        shake->SetSelectedIndex(ready ? 1 : 0);
    }
}

// Claims a chest of the month in view, which need not be the current one. Chest 2, for example,
// needs 14 won days and pays 300 coins.
void ChallengeWnd::ClickChest(int32_t i) {
    if (i < 0 || i > 3) return;
    const std::string key = ChestKey(_CurrentYear, _CurrentMonth, i);
    if (PlayerPrefsMgr::GetInt(key, 0) != 0 || _MaxStar < _Rewards_Star[static_cast<size_t>(i)]) return;
    // Marked at the tap, so a second tap during the flight pays nothing.
    PlayerPrefsMgr::SetInt(key, 1);
    // Drawn again after the mark is stored, so the chest stops shaking at once.
    Chests();
    const int32_t coins = _Rewards_Coin[static_cast<size_t>(i)];
    auto c = _Chests[static_cast<size_t>(i)];
    // Start point of the flight if the chest object is missing; otherwise it is the chest's centre
    // in global coordinates.
    Vector2 from{360, 640};
    if (c) {
        auto p = c->LocalToGlobal({c->width() / 2, c->height() / 2});
        from = {p.x, p.y};
    }
    // The callback holds just the amount, so the payment does not depend on the window still being
    // there.
    Msg::PlayLoopBeizer(from, _CoinBtnPos, [coins] { Msg::Send(MsgID::InCome, coins); }, _CoinIcon.get(), 1.6f, "");
}

// Wraps by a single month, so delta must be -1 or 1: January 2024 with -1 becomes December 2023.
void ChallengeWnd::StepMonth(int32_t delta) {
    _CurrentMonth += delta;
    if (_CurrentMonth < 1) {
        _CurrentMonth = 12;
        --_CurrentYear;
    } else if (_CurrentMonth > 12) {
        _CurrentMonth = 1;
        ++_CurrentYear;
    }
    _CurrentDayWeek = ChallengeData::Weekday(_CurrentYear, _CurrentMonth, 1);
    _CurentDayNum = ChallengeData::DaysInMonth(_CurrentYear, _CurrentMonth);
    Page();
}

// Checks the rules of Buttons again before starting: a future day never starts, a missed one needs
// the video, and today or a won day needs the free button.
void ChallengeWnd::StartDay(bool video) {
    if (_Index <= 0 || _Index > _CurentDayNum) return;
    const int32_t k = Key(_Index);
    const bool won = ChallengeData::GetStar(k) > 0;
    if (k > _NowKey) return;
    // The key is copied, so a choice changed during a video does not change the day that starts.
    // _KeyID is set before MahjongOpen goes out, and _FromMsgID is cleared before Close, as
    // OnClose would otherwise reset _KeyID and send the return message.
    auto start = [k](ChallengeWnd& w) {
        ChallengeData::_KeyID = k;
        Msg::Send(MsgID::MahjongOpen, 1);
        w._FromMsgID = 0;
        w.Close();
    };
    if (k < _NowKey && !won) {
        // A missed day is played after a video.
        if (!video || !Msg::HasVideo()) return;
        std::weak_ptr<ChallengeWnd*> life = life_;
        // The window may be closed or destroyed while the video runs, so both are checked before
        // the start.
        Msg::ShowVideo([life, start](bool watched) {
            auto p = life.lock();
            if (watched && p && *p && (*p)->_Exist()) start(**p);
        });
        return;
    }
    if (video) return;
    start(*this);
}

// Redraws the month in view after a day's result. The key is set first so that RenderCell can play
// that day's transition, and the count restarts at 0: 6 won days plus a new one give 7, not 13.
void ChallengeWnd::DailyUpdate(int32_t key) {
    _UpdateKey = key;
    _MaxStar = 0;
    if (_List) _List->SetNumItems(static_cast<int>(_Data.size()));
    Chests();
    if (_StTex) MTextFormat(_StTex, "历史累计:{0}", _MaxStar);
}

bool ChallengeWnd::OnClose() {
    // A positive id means the player leaves without starting a day, so the chosen key is dropped
    // before the return message goes out.
    if (_FromMsgID > 0) {
        ChallengeData::_KeyID = 0;
        Msg::Send(static_cast<MsgID>(_FromMsgID));
    }
    _FromMsgID = 0;
    _UpdateKey = 0;
    return UIBase::OnClose();
}

void ChallengeWnd::ChangeLge() {
    auto w = _Wnd();
    if (!w) return;
    auto up = w->GetChild("_Uper") ? w->GetChild("_Uper")->asCom() : nullptr;
    if (auto t = up ? up->GetChild("title") : nullptr) _MText(t, "每日挑战！");
    // Starts with Sunday, so the weekday used for the blanks must count Sunday as 0 for the days
    // to stand under their labels.
    static const char* const kWeek[7] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
    auto cal = w->GetChild("_Calendar") ? w->GetChild("_Calendar")->asCom() : nullptr;
    for (int32_t i = 0; i < 7 && cal; ++i)
        if (auto t = cal->GetChild("w" + std::to_string(i))) _MText(t, kWeek[i]);
    if (_AdsStartBtn) _MText(_AdsStartBtn, "挑战");
    if (_StartBtn) _MText(_StartBtn, "免费[大]");
}
