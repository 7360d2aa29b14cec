/*
 * Plays the match animation with copies of the two tiles, so the board's own views are left alone.
 * Peng takes two flyers, sends them apart and together, then on to the display, where Land shows
 * the face on the fixed top pair and puts the flyers back for reuse. InOut moves the display in
 * and out, and its exit after a win is what asks for the result window. Matches may overlap:
 * running_ counts those still in their first phase and match_ tells the latest. Delayed callbacks
 * test life_ before they touch this object.
 */
#include "games/mahjong/MahjongPeng.h"

#include <algorithm>

#include "framework/bus/Msg.h"
#include "framework/effects/Boom.h"
#include "games/mahjong/GlobalData.h"
#include "games/mahjong/MahjongCenter.h"
#include "games/mahjong/MahjongWnd.h"
#include "games/mahjong/UIMahjong.h"
#include "games/mahjong/model/MahjongData.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/Transition.h"

namespace Mahjong {

MahjongPeng::MahjongPeng(MahjongWnd& wnd) : _Wnd(wnd), life_(std::make_shared<MahjongPeng*>(this)) {
    auto com = wnd._Wnd();
    if (com) {
        if (auto p = com->GetChild("_Peng2")) _PengCom = p->asCom();
        _In = com->GetTransition("peng1");
        _Out = com->GetTransition("peng2");
    }
    if (_PengCom) {
        _TopA = UIMahjong::Get();
        _TopB = UIMahjong::Get();
        if (_TopA) _TopA->SetValue(_PengCom, 100, 0, 0, 10);
        if (_TopB) _TopB->SetValue(_PengCom, 100, 1, 0, 10);
    }
}

MahjongPeng::~MahjongPeng() {
    *life_ = nullptr;
    for (UIMahjong* v : _Queen) v->BackToPool();
    _Queen.clear();
    if (_TopA) _TopA->BackToPool();
    if (_TopB) _TopB->BackToPool();
}

void MahjongPeng::Start() {
    // The top pair keeps the last face of the previous level, so it is hidden until a match lands.
    if (_TopA) _TopA->_Com->SetVisible(false);
    if (_TopB) _TopB->_Com->SetVisible(false);
    OpenResult = false;
}

bool MahjongPeng::RequestResult() {
    // Several paths can ask for the result; the flag lets the first one through, until Start
    // clears it for the next level.
    if (OpenResult) return false;
    OpenResult = true;
    Msg::PlaySound("mahjong_麻将全部消除");
    Msg::Send(MsgID::OpenResultWnd);
    return true;
}

void MahjongPeng::InOut(bool in) {
    // A match that begins while the display is in must not replay its entrance.
    if (in == _InScreen) return;
    _InScreen = in;
    std::weak_ptr<MahjongPeng*> life = life_;
    if (in) {
        if (_In) _In->Play();
        else if (_PengCom) _PengCom->SetVisible(true);
        return;
    }
    auto after = [life] {
        auto p = life.lock();
        if (!p || !*p) return;
        MahjongPeng& m = **p;
        // Tested when the exit has finished, not when it began: a match started in between sets
        // _HasPeng and leaves the request to its own exit.
        if (GlobalData::_Win() && !m._HasPeng) m.RequestResult();
    };
    if (_Out) _Out->Play(after);
    else {
        if (_PengCom) _PengCom->SetVisible(false);
        after();
    }
}

UIMahjong* MahjongPeng::Flyer() {
    UIMahjong* v = nullptr;
    if (!_Queen.empty()) {
        v = _Queen.front();
        _Queen.pop_front();
    } else {
        // The pool is asked only when no landed flyer is waiting, so the number of flyers grows
        // with the matches that overlap.
        v = UIMahjong::Get();
        if (!v) return nullptr;
        v->SetValue(nullptr, 100, 0, 0, 10);
    }
    if (auto root = gui::GRoot::inst()) root->AddChild(v->_Com);
    v->_Com->SetTouchable(false);
    return v;
}

void MahjongPeng::Land(UIMahjong* fly, UIMahjong* top, int32_t face) {
    if (top) {
        // A fresh tile with just the face set gives the resting look, without the status used in
        // flight.
        MahjongTile shown;
        shown._UrlID = face;
        top->Show(shown);
        top->_Com->SetVisible(true);
    }
    MahjongTile rest;
    rest._UrlID = face;
    fly->Show(rest);  // back to NONE: its effect stops, the next flight starts it again
    fly->_Com->SetVisible(false);
    fly->_Com->RemoveFromParent();
    _Queen.push_back(fly);
}

void MahjongPeng::Peng(int32_t keyA, int32_t keyB) {
    UIMahjong* va = _Wnd._GameCenter ? _Wnd._GameCenter->View(keyA) : nullptr;
    UIMahjong* vb = _Wnd._GameCenter ? _Wnd._GameCenter->View(keyB) : nullptr;
    // Leaves before a counter changes, so a match without views does not hold the display in.
    if (!va || !vb) return;
    const uint32_t match = ++match_;
    ++running_;
    _HasPeng = true;
    InOut(true);
    Vector2 pA = va->GetPos(), pB = vb->GetPos();
    const int32_t face = va->_UrlID;
    // A has to be the left one: it flies left and B right, whichever was tapped first.
    if (pA.x > pB.x) std::swap(pA, pB);
    UIMahjong* A = Flyer();
    UIMahjong* B = Flyer();
    if (!A || !B) return;
    const float s = GlobalData::_Scale;
    MahjongTile fly;
    fly._UrlID = face;
    fly._STATUS(MAHJONG_STATUS::FLY);
    for (UIMahjong* f : {A, B}) {
        // A reused flyer was shrunk on its way to the display, so the scale is set back to the
        // board's.
        f->_Com->SetScale(s, s);
        f->Show(fly);
        f->_Com->SetVisible(true);
    }
    A->_Com->SetXY(pA.x, pA.y);
    B->_Com->SetXY(pB.x, pB.y);
    const float mx = (pA.x + pB.x) / 2, my = (pA.y + pB.y) / 2;
    const float W = gui::GRoot::inst() ? gui::GRoot::inst()->width() : 720.0f;
    // Example with W 720, scale 1 and tiles at 200 and 400: this gives 220, and the limits below
    // are 190 and 198, so both move out by 190, to 10 and 590.
    _Infer = (W - pB.x + pA.x) / 2 - 40;
    // Both copies stay on the screen at the widest point of their flight.
    _Infer = std::max(0.0f, std::min({_Infer, pA.x - 10.0f, W - 10.0f - 112.0f * s - pB.x}));
    Msg::PlaySound("mahjong_扩张时候声音");
    // The copies stop side by side around the middle: for 200 and 400 at scale 1 they end at 252.5
    // and 347.5.
    const float ax = mx - 47.5f * s, bx = mx + 47.5f * s;
    auto a = A->_Com, b = B->_Com;
    // The two horizontal legs take 0.45 and 0.05 s, together as long as the single vertical move,
    // so both axes arrive at once.
    a->TweenMoveX(pA.x - _Infer, _Time1)->SetEase(gui::EaseType::QuadInOut)->OnComplete([a, ax] {
        a->TweenMoveX(ax, _Time2)->SetEase(gui::EaseType::QuadIn);
    });
    b->TweenMoveX(pB.x + _Infer, _Time1)->SetEase(gui::EaseType::QuadInOut)->OnComplete([b, bx] {
        b->TweenMoveX(bx, _Time2)->SetEase(gui::EaseType::QuadIn);
    });
    b->TweenMoveY(my, _Total)->SetEase(gui::EaseType::ExpoIn);
    std::weak_ptr<MahjongPeng*> alive = life_;
    a->TweenMoveY(my, _Total)->SetEase(gui::EaseType::ExpoIn)->OnComplete([alive, A] {
        auto p = alive.lock();
        if (!p || !*p) return;
        // Where the two meet: the burst plays.
        A->MatchPeng();
    });

    std::weak_ptr<MahjongPeng*> life = life_;
    gui::GTween::DelayedCall(_Stay)->OnComplete([life, A, B, face, match] {
        auto p = life.lock();
        if (!p || !*p) return;
        MahjongPeng& m = **p;
        --m.running_;
        // An overlapping match keeps the flag set until its own 0.7 s are over.
        m._HasPeng = m.running_ > 0;
        UIMahjong* tops[2] = {m._TopA, m._TopB};
        UIMahjong* flys[2] = {A, B};
        for (int i = 0; i < 2; ++i) {
            UIMahjong* f = flys[i];
            UIMahjong* top = tops[i];
            // Without a top tile the flyer shrinks where it is.
            Vector2 target = top ? top->GetPos() : Vector2{f->_Com->x(), f->_Com->y()};
            f->_Com->TweenScale({m._TopScale, m._TopScale}, 0.5f);
            f->_Com->TweenMove({target.x, target.y}, 0.5f)->OnComplete([life, f, top, face] {
                auto q = life.lock();
                if (!q || !*q) return;
                (*q)->Land(f, top, face);
            });
        }
        gui::GTween::DelayedCall(1.0f)->OnComplete([life, match] {
            auto q = life.lock();
            if (!q || !*q) return;
            // For matches begun at 0 and 1.0 s, the check at 1.7 s finds a newer number and does
            // nothing; the one at 2.7 s sends the display out.
            if ((*q)->match_ == match && !(*q)->_HasPeng) (*q)->InOut(false);
        });
    });
}

}  // namespace Mahjong
