/*
 * Moves one shared hand over the UI and plays taps and drags as chains of tween callbacks. OnTouch
 * slides the hand to a point, plays a tap transition, shows the ripple and lets TapDone start the
 * next round; OnTouchMove hangs a drag on a single tap and calls itself until its count runs out.
 * All state is static, so each step compares the generation it captured with _GuideIndex before
 * acting.
 */
#include "framework/effects/Finger.h"

#include "engine/Log.h"
#include "framework/ui/GObjectExtension.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/Transition.h"
#include "gui/UIPackage.h"

static std::shared_ptr<gui::GComponent> Make(const char* name) {
    auto obj = gui::UIPackage::CreateObject(Finger::_PkgName, name);
    auto c = obj ? obj->asCom() : nullptr;
    if (!c) engine::Log::Error(std::string("Finger: no component \"") + name + "\" in \"" + Finger::_PkgName + "\"");
    return c;
}

void Finger::MakeQuan() {
    // Disposing the root's children also disposes the ripple, so a stale one is built anew instead
    // of reused.
    if (_Quan && !_Quan->isDisposed()) return;
    _Quan = Make("fasan");
    if (!_Quan) return;
    _Quan->SetTouchable(false);
    if (auto* root = gui::GRoot::inst()) root->AddChild(_Quan);
    _Quan->SetXY(-1000, -1000);
    _QuanTx = _Quan->GetTransition("show");
}

bool Finger::Ready() {
    if (!_Yindao || _Yindao->isDisposed()) {
        _Yindao = Make("Guide");
        if (_Yindao) {
            _Yindao->SetTouchable(false);
            _Dianji1 = _Yindao->GetTransition("play1");
            _Dianji2 = _Yindao->GetTransition("play2");
            _Dianji3 = _Yindao->GetTransition("play3");
            if (auto* root = gui::GRoot::inst()) root->AddChild(_Yindao);
        }
    }
    MakeQuan();
    // A missing ripple does not count: the hand can still play without it.
    return _Yindao != nullptr;
}

void Finger::PlayQuanTx(Vector2 xy) {
    MakeQuan();
    if (!_Quan) return;
    _Quan->SetXY(xy.x, xy.y);
    if (_QuanTx && !_QuanTx->playing()) _QuanTx->Play();
}

void Finger::OnTouch(Vector2 start, std::function<void()> callback, int32_t n, int32_t type) {
    if (n <= 0) return;
    isStop = false;
    if (!Ready()) return;
    if (_Quan) Top(_Quan);
    Top(_Yindao);
    // Stop parks the hand at x -5000, and from there it is placed directly instead of sliding
    // across the screen.
    if (_Yindao->x() < 1) _Yindao->SetXY(start.x, start.y);
    const int32_t g = _GuideIndex;
    _Yindao->TweenMove({start.x, start.y}, 0.3f)->OnComplete([start, callback, n, type, g] {
        if (g != _GuideIndex) return;
        std::shared_ptr<gui::Transition> tap = type == 1 ? _Dianji1 : type == 2 ? _Dianji2 : _Dianji3;
        // Types other than 1 and 2 hold for 0.2 seconds between the ripple and the callback.
        bool pause = type != 1 && type != 2;
        auto done = [start, callback, n, g, pause] {
            if (g != _GuideIndex) return;
            PlayQuanTx(start);
            if (!pause) {
                TapDone(start, callback, n, g);
                return;
            }
            gui::GTween::DelayedCall(0.2f)->OnComplete([start, callback, n, g] { TapDone(start, callback, n, g); });
        };
        if (tap) tap->Play(done);
        else done();
    });
}

void Finger::TapDone(Vector2 start, const std::function<void()>& callback, int32_t n, int32_t g) {
    if (g != _GuideIndex) return;
    if (callback) callback();
    // Later taps use type 1 whatever the first was: n = 3 with type 3 plays _Dianji3 once, then
    // _Dianji1 twice.
    OnTouch(start, callback, n - 1, 1);
}

void Finger::OnTouchMove(Vector2 start, Vector2 end, float duration, int32_t count, bool isStart, int32_t type) {
    if (count <= 0 || (isStop && !isStart)) return;
    // The tap count is 1, so after the callback starts the drag, TapDone calls OnTouch with 0,
    // which returns before it can move the hand away.
    OnTouch(
        start,
        [start, end, duration, count, type] {
            if (!_Yindao) return;
            const int32_t g = _GuideIndex;
            _Yindao->TweenMove({end.x, end.y}, duration)->OnComplete([start, end, duration, count, type, g] {
                if (g != _GuideIndex) return;
                OnTouchMove(start, end, duration, count - 1, false, type);
            });
        },
        1, type);
}

void Finger::Stop() {
    isStop = true;
    // The 0.2 second delay is not bound to the hand, so killing the hand's tweens does not reach
    // it; the changed generation does.
    ++_GuideIndex;
    if (_Yindao) {
        gui::GTween::Kill(_Yindao, false);
        _Yindao->SetXY(-5000, -5000);
    }
    if (_Dianji1) _Dianji1->Stop();
    if (_Dianji3) _Dianji3->Stop();
}
