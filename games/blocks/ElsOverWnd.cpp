/*
 * Ends a block game: it shows the score and rank, repeats fireworks, and on closing starts a new
 * game or leads home. OnOpen() wires the buttons and looks up the score bars, so SetScore() has to
 * follow it; the home button changes _Status before Close(), and OnClose() reads that to choose
 * the callback. The fireworks and score timers compare opening_ with the value they were given,
 * and both opening and closing raise it, so those left from an earlier showing end without effect.
 */
#include "games/blocks/ElsOverWnd.h"

#include "engine/Log.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/effects/Firework.h"
#include "framework/effects/StarEffect.h"
#include "framework/pools/PoolsMgr.h"
#include "framework/ui/GObjectExtension.h"
#include "framework/lang/MutilLge.h"
#include "framework/util/StringFormat.h"
#include "games/blocks/Els1010.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GProgressBar.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/Transition.h"

ElsOverWnd::ElsOverWnd() : life_(std::make_shared<ElsOverWnd*>(this)) {}
ElsOverWnd::~ElsOverWnd() { *life_ = nullptr; }

void ElsOverWnd::SetCb(std::function<void()> restart, std::function<void()> close) {
    _RestartCb = std::move(restart);
    _CloseCb = std::move(close);
}

int32_t ElsOverWnd::ExpFor(int32_t s) {
    if (s < 300) return 0;
    if (s >= 3000 && s <= 4999) return 5;
    return 10;
}

bool ElsOverWnd::OnOpen() {
    auto wnd = _Wnd();
    ++opening_;
    isLookAds = false;
    _Status = ClooseStatus::Restart;
    // The way on is the new-game button or home; a close mark would only restart as well.
    if (_CloseBtn) _CloseBtn->SetVisible(false);
    std::weak_ptr<ElsOverWnd*> life = life_;
    auto on = [&](const char* n, std::function<void(ElsOverWnd&)> fn) {
        if (auto o = wnd->GetChild(n))
            o->onClick().Add([life, fn] {
                if (auto p = life.lock(); p && *p) fn(**p);
            });
    };
    on("StartBtn", [](ElsOverWnd& w) { w.Close(); });
    on("homeBtn", [](ElsOverWnd& w) {
        w._Status = ClooseStatus::HOME;
        w.Close();
    });
    on("phbBtn", [](ElsOverWnd&) { Msg::Send(MsgID::OpenSourcePhb); });
    on("shareBtn", [](ElsOverWnd&) { Msg::Send(MsgID::OnShare); });
    SetTitle("游戏结束！");
    if (auto o = wnd->GetChild("scoreName")) _MText(o, "得分[大]");
    if (auto o = wnd->GetChild("bestName")) _MText(o, "最高分");
    if (auto o = wnd->GetChild("score")) _CurScoreLab = o->asProgress();
    if (auto o = wnd->GetChild("bestScore")) _MaxScoreLab = o->asProgress();
    IMsgRst* rank = Msg::Send(MsgID::GetRank);
    const int64_t r = rank ? rank->_L() : 0;
    // A rank of 0, or no reply, means there is none to show; the start button then moves up by 30
    // instead.
    if (r != 0) {
        IMsgRst* pre = Msg::Send(MsgID::GetPreScore);
        const int64_t ps = pre ? pre->_L() : 0;
        if (auto o = wnd->GetChild("upScore")) {
            if (ps != 0) MTextFormat(o, "排行榜前一名：{0}", ps);
            else o->SetText("");
        }
        if (auto o = wnd->GetChild("upScoreDown")) {
            // Filled in twice: the first pass swaps the translated line's placeholder for markup
            // that itself holds {0}, and the second puts the rank there, so that 12 comes out as
            // coloured bold link text.
            const std::string line =
                StringFormat::Format(MutilLge::GetValue("当前全球排名：{0}").value_or("{0}"),
                                     std::string("[color=#FD6A06] [b] <a href='event:xx'> {0} </a> [/b] [/color]"));
            o->SetText(StringFormat::Format(line, r));
        }
    } else if (auto s = wnd->GetChild("StartBtn")) {
        s->SetY(s->y() - 30);
    }
    if (!_louyan) {
        Msg::PlaySound("1010-烟花声音");
        Fireworks(opening_);
    }
    return UIBase::OnOpen();
}

// Restarts itself every 6 s for as long as this opening lasts. The effect is taken from the pool
// once and replayed; if the pool gave none, the next round asks again.
void ElsOverWnd::Fireworks(uint32_t opening) {
    if (!_louyan) _louyan = dynamic_cast<Firework*>(PoolsMgr::Get(PoolType::Firework));
    if (_louyan) _louyan->SetValue();
    std::weak_ptr<ElsOverWnd*> life = life_;
    gui::GTween::DelayedCall(6.0f)->OnComplete([life, opening] {
        auto p = life.lock();
        if (!p || !*p || (*p)->opening_ != opening || !(*p)->_Exist()) return;
        Msg::PlaySound("1010-烟花声音");
        (*p)->Fireworks(opening);
    });
}

void ElsOverWnd::SetScore(int32_t score, int32_t best, int32_t) {
    if (!_Exist()) return;
    Msg::Send(MsgID::UpLv, ExpFor(score));
    if (_CurScoreLab) {
        // At least 1, so a score of 0 does not give the bar an empty range.
        _CurScoreLab->SetMax(score > 0 ? score : 1);
        _CurScoreLab->SetValue(0);
    }
    if (_MaxScoreLab) {
        _MaxScoreLab->SetMax(best > 0 ? best : 1);
        _MaxScoreLab->SetValue(best);
    }
    std::weak_ptr<ElsOverWnd*> life = life_;
    const uint32_t opening = opening_;
    std::weak_ptr<gui::GProgressBar> bar = _CurScoreLab;
    // The bar fills from 0.8 s to 1.8 s; a record then plays its transition, and the stars follow
    // 0.7 s later, at 2.5 s. The bar is held weakly, so the waiting timer does not keep it alive.
    gui::GTween::DelayedCall(0.8f)->OnComplete([life, opening, bar, score, best] {
        auto b = bar.lock();
        if (!b) return;
        b->TweenValue(score, 1.0f)->OnComplete([life, opening, score, best] {
            auto p = life.lock();
            // best is expected to include this game: 900 of 900 counts as a record, 900 of 1200
            // ends here.
            if (!p || !*p || (*p)->opening_ != opening || !(*p)->_Exist() || score != best) return;
            auto wnd = (*p)->_Wnd();
            if (auto t = wnd->GetTransition("show2")) t->Play([] { Msg::PlaySound("通用-砸下来"); });
            Msg::PlaySound("通用-结束后有新记录");
            gui::GTween::DelayedCall(0.7f)->OnComplete([life, opening] {
                auto q = life.lock();
                if (!q || !*q || (*q)->opening_ != opening || !(*q)->_Exist()) return;
                if (auto icon = (*q)->_Wnd()->GetChild("icon")) {
                    const Vector2 g = icon->LocalToGlobal({icon->width() / 2, icon->height() / 2});
                    if (auto* fx = dynamic_cast<StarEffect*>(PoolsMgr::Get(PoolType::StarEffect)))
                        fx->SetValue({g.x, -g.y}, 1, -1);
                }
            });
        });
    });
}

bool ElsOverWnd::OnClose() {
    UIBase::OnClose();
    ++opening_;
    if (_louyan) {
        PoolsMgr::Reset(_louyan);
        // Nulled because OnOpen() and Fireworks() take null to mean that a new effect is needed.
        _louyan = nullptr;
    }
    const ClooseStatus status = _Status;
    auto restart = _RestartCb;
    auto close = _CloseCb;
    auto done = std::make_shared<bool>(false);
    // The next step waits for the ad, whatever its answer; the flag shared with the watchdog below
    // lets just the first of the two act. Both hold copies of the callbacks and status rather than
    // the window, so the game goes on even if the window is gone by then.
    Msg::ShowInterstitial([status, restart, close, done](bool) {
        if (*done) return;
        *done = true;
        if (status == ClooseStatus::HOME) {
            if (close) close();
        } else if (restart) {
            restart();
        }
    });
    gui::GTween::DelayedCall(Els1010::kAdWatchdog)->OnComplete([status, restart, close, done] {
        if (*done) return;
        *done = true;
        engine::Log::Warning("Blocks: no answer from the ad; the game goes on");
        if (status == ClooseStatus::HOME) {
            if (close) close();
        } else if (restart) {
            restart();
        }
    });
    return true;
}
