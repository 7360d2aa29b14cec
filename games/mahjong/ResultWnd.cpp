/*
 * Shows the result of a level, lights the earned stars one by one and, when closing, leads on to
 * the next screen. The navigation buttons only record a status and close; OnClose combines that
 * status with the game mode and sends the matching message. In normal mode stars and time are
 * stored on opening, so they are kept even if the player leaves before the stars are lit. The
 * delayed star steps carry the value of open_, which changes at each open and close, so they stop
 * when their opening ends.
 */
#include "games/mahjong/ResultWnd.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/particles/ParticleNode.h"
#include "framework/bus/Msg.h"
#include "framework/effects/GraphEffectHost.h"
#include "framework/effects/Firework.h"
#include "framework/pools/PoolsMgr.h"
#include "framework/ui/GObjectExtension.h"
#include "games/mahjong/ChallengeData.h"
#include "games/mahjong/GameLevels.h"
#include "games/mahjong/GlobalData.h"
#include "games/mahjong/model/StaticTool.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GGraph.h"
#include "gui/GProgressBar.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/Transition.h"

using Mahjong::GAME_STATUS;
using Mahjong::GlobalData;

ResultWnd::ResultWnd() : life_(std::make_shared<ResultWnd*>(this)) {}
// The firework belongs to the pool, so it is handed back and not deleted. After a normal close the
// pointer is already null.
ResultWnd::~ResultWnd() {
    *life_ = nullptr;
    if (_Firework) PoolsMgr::Reset(_Firework);
}

// Stays on a level that has no stars yet. Inside a menu page the next level is simply level + 1,
// but the last level of a page leads on only if enough stars were collected in total, and then
// pageIndex moves too. If a page held 20 levels and _LockCount were 40, level 20 on page 0 would
// need 40 stars, and level 40 on page 1 would need 80.
int32_t ResultWnd::NextLevel(int32_t level, int32_t totalStars, int32_t& pageIndex) {
    if (GameLevels::GetStar(level) <= 0) return level;
    if (level % GlobalData::_MenuPageCount != 0) return level + 1;
    if (level < GlobalData::_MaxLevel && totalStars >= GlobalData::_LockCount * (pageIndex + 1)) {
        ++pageIndex;
        return level + 1;
    }
    return level;
}

// The status has to be set before Close, because OnClose reads it to choose the way on.
void ResultWnd::Record(ResultStatus s) {
    _STATUS = s;
    Close();
}

bool ResultWnd::OnShow() {
    if (_CloseBtn) _CloseBtn->SetVisible(false);
    return UIBase::OnShow();
}

bool ResultWnd::OnOpen() {
    auto wnd = _Wnd();
    // A star step still waiting from an earlier opening no longer matches and does nothing.
    ++open_;
    _STATUS = ResultStatus::_NONE;
    _Tick = 0;
    for (int i = 0; i < 3; ++i) {
        auto o = wnd->GetChild("_Star" + std::to_string(i));
        _Stars[static_cast<size_t>(i)] = o ? o->asCom() : nullptr;
        // Index 0 is the unlit look; Light switches to 1 for each star earned.
        if (auto s = _Stars[static_cast<size_t>(i)])
            if (auto c = s->GetController("status")) c->SetSelectedIndex(0);
    }
    if (_Stars[0]) _MText(_Stars[0], "Complete");
    // The middle star shows the two-star limit and the last one the three-star limit, the same
    // order in which Light goes through them.
    if (_Stars[1]) MTextFormat(_Stars[1], "In {0}", Mahjong::StaticTool::_STime(GlobalData::_TwoStarTime));
    if (_Stars[2]) MTextFormat(_Stars[2], "In {0}", Mahjong::StaticTool::_STime(GlobalData::_ThreeStarTime));
    _Bar = wnd->GetChild("_Bar") ? wnd->GetChild("_Bar")->asProgress() : nullptr;
    if (_Bar && _Bar->asCom())
        if (auto title = _Bar->asCom()->GetChild("title")) title->SetVisible(false);
    _Controller = wnd->GetController("status");
    auto task = wnd->GetChild("_Task") ? wnd->GetChild("_Task")->asCom() : nullptr;
    _TaskRed = task ? task->GetChild("_Red") : nullptr;
    if (_TaskRed) _TaskRed->SetVisible(false);
    _ToDailyBtn = wnd->GetChild("_ToDaily");

    const int32_t level = GlobalData::_Level;
    if (auto o = wnd->GetChild("_Currents")) o->SetText(Mahjong::StaticTool::_STime(GlobalData::_Time));
    const int32_t best = GameLevels::GetTime(level);
    // A stored time of 0 counts as no record. In that case, and outside normal mode, the time of
    // this run is shown as the best.
    if (auto o = wnd->GetChild("_Bests"))
        o->SetText(Mahjong::StaticTool::_STime(GlobalData::_GAME_STATUS == GAME_STATUS::NORMAL && best > 0 ? best
                                                                                                 : GlobalData::_Time));

    std::weak_ptr<ResultWnd*> life = life_;
    // bind captures the locals by reference, which holds only because it is used within this call.
    // The click handler it adds runs later, so it copies the weak handle and the status instead.
    // Buttons the layout lacks are skipped.
    auto bind = [&](const char* name, ResultStatus s) {
        if (auto b = wnd->GetChild(name))
            b->onClick().Add([life, s] {
                if (auto p = life.lock(); p && *p) (*p)->Record(s);
            });
    };
    if (task) task->onClick().Add([] { Msg::Send(MsgID::OpenTaskWnd); });
    bind("_Replay", ResultStatus::_REPLAY);
    bind("_Menu", ResultStatus::_MENU);
    bind("_Video", ResultStatus::_VIDEO_NEXT);
    bind("_VideoReplay", ResultStatus::_VIDEO_NEXT);
    bind("_ToDaily", ResultStatus::_DAILY);
    bind("_Guide", ResultStatus::_GUIDE);

    // Each mode picks its page of the controller and the status that stands until a button records
    // another. A daily win counts for two tasks, a normal win for one and a guide level for none.
    switch (GlobalData::_GAME_STATUS) {
        case GAME_STATUS::DAILY:
            _STATUS = ResultStatus::_DAILY;
            if (_Controller) _Controller->SetSelectedIndex(2);
            Msg::Send(MsgID::CompleteTask, TaskType::CompleteDailyChallenge, 1, true);
            Msg::Send(MsgID::CompleteTask, TaskType::CompleteLv, 1, true);
            break;
        case GAME_STATUS::GUIDE:
            _STATUS = ResultStatus::_GUIDE;
            if (_Bar) {
                _Bar->SetMax(20);
                _Bar->SetValue(0);
                _Bar->TweenValue(20, 1.0f);
            }
            if (_Controller) _Controller->SetSelectedIndex(3);
            break;
        case GAME_STATUS::NORMAL: {
            if (_Bar) {
                _Bar->SetMax(20);
                // The bar shows progress within a block of 20 levels and moves only when this
                // level is beyond the highest one so far. This has to come before SetStar and
                // SetTime, so that the comparison uses the state before this win.
                _Bar->SetValue(GameLevels::_MaxLevel() % 20);
                if (GameLevels::_MaxLevel() < level) {
                    // The last level of a block must fill the bar, not empty it: after level 39
                    // the bar stands at 19, and winning level 40 moves it to 20, where the plain
                    // remainder would give 0.
                    const int32_t to = level % 20 == 0 ? 20 : level % 20;
                    _Bar->TweenValue(to, 0.4f);
                }
            }
            _STATUS = ResultStatus::_NONE;
            if (_Controller) _Controller->SetSelectedIndex(1);
            Msg::Send(MsgID::CompleteTask, TaskType::CompleteLv, 1, true);
            // NextLevel reads these stars when the window closes and would stay on the same level
            // if none were stored.
            GameLevels::SetStar(level, GlobalData::_Star);
            GameLevels::SetTime(level, GlobalData::_Time);
            break;
        }
    }
    const uint32_t open = open_;
    gui::GTween::DelayedCall(0.5f)->OnComplete([life, open] {
        if (auto p = life.lock(); p && *p && (*p)->open_ == open) (*p)->Light(0);
    });
    return UIBase::OnOpen();
}

// Lights star i and schedules the next one half a second later, until the earned stars are used
// up, then calls End. With two stars, calls 0 and 1 light a star and call 2 finds 2 < 3 and ends.
// The same test keeps i within _Stars.
void ResultWnd::Light(int32_t i) {
    if (!_Exist()) return;
    if (GlobalData::_Star < i + 1 || i >= 3) {
        End();
        return;
    }
    auto s = _Stars[static_cast<size_t>(i)];
    Msg::PlaySound("mahjong_星星" + std::to_string(i + 1));
    if (s) {
        static constexpr const char* kStarFx = "Effect/prefabs/Particle_RotateBigStar";
        // The effect needs a graph named root to hold it. Without that graph or the prefab only
        // the effect is left out, and the star still changes its look and plays its transition.
        auto root = std::dynamic_pointer_cast<gui::GGraph>(s->GetChild("root"));
        if (root && engine::Resources::Exists(kStarFx)) {
            std::shared_ptr<engine::ParticleNode> fx = engine::ParticleNode::Instantiate(kStarFx);
            fx->SetLocalScale(8, 8);
            GraphEffectHost::HostAtCentre(root, fx);  // the star's graph keeps it
            fx->SetActive(true);
            fx->Play();
        }
        if (auto c = s->GetController("status")) c->SetSelectedIndex(1);
        if (auto t = s->GetTransition("t0")) t->Play();
    }
    // Experience is granted star by star as they light: 5, then 7, then 10, so three stars bring
    // 22. Closing early ends the chain and with it the rest of the experience.
    Msg::Send(MsgID::UpLv, StarExp(i));
    std::weak_ptr<ResultWnd*> life = life_;
    const uint32_t open = open_;
    gui::GTween::DelayedCall(0.5f)->OnComplete([life, open, i] {
        if (auto p = life.lock(); p && *p && (*p)->open_ == open) (*p)->Light(i + 1);
    });
}

void ResultWnd::End() {
    // At most one firework is held per opening; OnClose gives it back and clears the pointer.
    if (!_Firework) {
        _Firework = static_cast<Firework*>(PoolsMgr::Get(PoolType::Firework));
        if (_Firework) _Firework->SetValue();
    }
    const int32_t level = GlobalData::_Level;
    if (GlobalData::_GAME_STATUS == GAME_STATUS::NORMAL && GameLevels::HasLiBao(level)) {
        // The gift's callback may run after this window has closed, so it holds the bar weakly and
        // also checks that it is not disposed.
        std::weak_ptr<gui::GProgressBar> bar = _Bar;
        Msg::Send(MsgID::OpenLevelGift, level, level, MsgCallback([bar] {
            if (auto b = bar.lock(); b && !b->isDisposed()) b->TweenValue(0, 0.2f);
        }));
    }
}

bool ResultWnd::OnUpdate(int32_t tick) {
    _Tick += tick;
    // The task mark is refreshed about once a second. OnOpen hides it and resets the counter, so
    // it first appears after this delay.
    if (_Tick > 1000) {
        _Tick = 0;
        if (_TaskRed) _TaskRed->SetVisible(Msg::GetTaskRed() > 0);
    }
    return UIBase::OnUpdate(tick);
}

bool ResultWnd::OnClose() {
    if (_Firework) {
        PoolsMgr::Reset(_Firework);
        _Firework = nullptr;
    }
    // The choice is copied and reset before any message is sent, and the switch below works on the
    // copy.
    const ResultStatus status = _STATUS;
    _STATUS = ResultStatus::_NONE;
    ++open_;  // a star still to light belongs to this window
    switch (GlobalData::_GAME_STATUS) {
        case GAME_STATUS::GUIDE:
            // The guide moves on whichever button was used. If _GuideCount were 3, closing level 2
            // would open level 3 with type 2, the guide type of _StartGame, while closing level 3
            // would set the level to 1 and open without a type.
            GlobalData::_Level += 1;
            if (GlobalData::_Level > Mahjong::StaticTool::_GuideCount) {
                GlobalData::_Level = 1;
                Msg::Send(MsgID::MahjongOpen);
            } else {
                Msg::Send(MsgID::MahjongOpen, 2);
            }
            break;
        case GAME_STATUS::DAILY: {
            // The stars go to the day that was played, taken when it started.
            const int32_t key = ChallengeData::_PlayedKey;
            const int32_t stars = GlobalData::_Star;
            Msg::Send(MsgID::Challenge, static_cast<int32_t>(MsgID::OpenGameMenu));
            // Key and stars are copied because GlobalData and ChallengeData may hold other values
            // half a second later. A key of 0 means no daily level was started, so nothing is
            // sent.
            gui::GTween::DelayedCall(0.5f)->OnComplete([key, stars] {
                if (key > 0) Msg::Send(MsgID::DailyUpdate, key, stars);
            });
            break;
        }
        case GAME_STATUS::NORMAL:
            if (status == ResultStatus::_VIDEO || status == ResultStatus::_VIDEO_NEXT) {
                // The level advances only in the callback, whatever its bool says. The lambda
                // captures nothing of the window, which may be closed by then. If the next page is
                // still locked, NextLevel returns the same level and it is played again.
                Msg::ShowInterstitial([](bool) {
                    GlobalData::_Level =
                        NextLevel(GlobalData::_Level, GlobalData::GetTotalStar(), GlobalData::_PageIndex);
                    Msg::Send(MsgID::MahjongOpen);
                });
            } else if (status == ResultStatus::_REPLAY) {
                Msg::Send(MsgID::MahjongOpen);
            } else {
                // Reached by the menu button and by a close without any recorded choice.
                Msg::Send(MsgID::OpenGameLevels);
            }
            break;
    }
    return UIBase::OnClose();
}

void ResultWnd::ChangeLge() {
    SetTitle("胜利！");
    // _ToDailyBtn is set in OnOpen, so it is still null if the language changes before the first
    // opening.
    if (_ToDailyBtn) _MText(_ToDailyBtn, "完成");
    if (auto w = _Wnd()) {
        if (auto o = w->GetChild("_Video")) _MText(o, "下一关");
        if (auto o = w->GetChild("_Guide")) _MText(o, "继续[大]");
    }
}
