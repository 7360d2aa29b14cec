/*
 * Runs the tutorial by steering a hand from one hinted tile to the next. Start arms it for a
 * level, and after a one-second pause OnUpdate calls Hand at intervals until a hinted tile is
 * found. From then on _StartGuide is false and the hand waits, until Click reports the tile under
 * it or that tile loses its hint. SetStatus has to run once per match, since it counts its calls
 * to choose the text. Delayed callbacks hold life_ weakly, so they do nothing once the guide is
 * gone.
 */
#include "games/mahjong/MahjongGuide.h"

#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "games/mahjong/GlobalData.h"
#include "games/mahjong/MahjongCenter.h"
#include "games/mahjong/MahjongWnd.h"
#include "games/mahjong/UIMahjong.h"
#include "games/mahjong/model/Hnits.h"
#include "games/mahjong/model/MahjongData.h"
#include "games/mahjong/model/StaticTool.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/UIPackage.h"

namespace Mahjong {

namespace {
const char* const kHi = "[color=#FFD201]";
const char* const kEnd = "[/color]";
}  // namespace

MahjongGuide::MahjongGuide(MahjongWnd& wnd) : wnd_(wnd), life_(std::make_shared<MahjongGuide*>(this)) {
    auto com = wnd._Wnd();
    if (!com) return;
    _Guide = com->GetChild("_Guide");
    if (auto s = com->GetChild("_Sjkip")) __Sjkip = s->asButton();
    _Lower = com->GetChild("_Lower");
    _Uper = com->GetChild("_Uper");
    if (__Sjkip) {
        _MText(__Sjkip, "跳过");
        std::weak_ptr<MahjongGuide*> life = life_;
        __Sjkip->onClick().Add([life] {
            if (auto p = life.lock(); p && *p) (*p)->Skip();
        });
        __Sjkip->SetVisible(false);
    }
}

MahjongGuide::~MahjongGuide() {
    *life_ = nullptr;
    if (_Hand) _Hand->Dispose();
}

void MahjongGuide::Start() {
    // A delayed call still pending from an earlier start now sees a different number and does
    // nothing.
    ++level_;
    _IsGuide = StaticTool::_IsGuide() && GlobalData::_GAME_STATUS == GAME_STATUS::GUIDE;
    _StartGuide = false;
    _HandleKey = -1;
    _Tick = 0;
    if (!_IsGuide) {
        if (_Lower) _Lower->SetVisible(true);
        if (_Uper) _Uper->SetVisible(true);
        if (_Guide) _Guide->SetVisible(false);
        if (__Sjkip) __Sjkip->SetVisible(false);
        if (_Hand) _Hand->SetVisible(false);
        return;
    }
    // The hand hangs under the root, not under the game window, so it can be disposed apart from
    // this object and is then built again.
    if (!_Hand || _Hand->isDisposed()) {
        auto o = gui::UIPackage::CreateObject("UtilsPkg", "Guide");
        _Hand = o ? o->asCom() : nullptr;
        if (_Hand) {
            // Lets taps pass through the hand to the tile it points at.
            _Hand->SetTouchable(false);
            if (auto root = gui::GRoot::inst()) root->AddChild(_Hand);
        }
    }
    if (__Sjkip) __Sjkip->SetVisible(_Index > 0);
    // SetStatus raises the count before using it, so -1 makes the first text belong to count 0.
    _Status = -1;
    SetStatus();
    if (_Hand) _Hand->SetVisible(false);
    if (_Lower) _Lower->SetVisible(false);
    if (_Uper) _Uper->SetVisible(false);
    if (_Guide) _Guide->SetVisible(true);
    std::weak_ptr<MahjongGuide*> life = life_;
    const uint32_t level = level_;
    gui::GTween::DelayedCall(1.0f)->OnComplete([life, level] {
        auto p = life.lock();
        if (p && *p && (*p)->level_ == level && (*p)->_IsGuide) (*p)->_StartGuide = true;
    });
}

void MahjongGuide::SetStatus() {
    if (!_IsGuide) return;
    ++_Status;
    if (!_Guide) return;
    // Counts 0 to 2 cover the start and two matches; the third match brings the second text and
    // the fourth the last one.
    if (_Status <= 2) MTextFormat(_Guide, "点击{0}两个一样{1}的麻将去消除", kHi, kEnd);
    else if (_Status == 3) MTextFormat(_Guide, "两个{0}亮的麻将{1}可以匹配", kHi, kEnd);
    else MTextFormat(_Guide, "消除{0}全部麻将{1}，游戏{2}胜利{3}", kHi, kEnd, kHi, kEnd);
}

void MahjongGuide::OnUpdate(int32_t tick) {
    if (!_IsGuide || GlobalData::_Win()) return;
    if (!_StartGuide && _HandleKey >= 0) {
        // The tile under the hand lost its hint (a shuffle dealt the board
        // again): the hand looks for a new pair.
        const MahjongTile* t = MahjongData::_Inst().FindKey(_HandleKey);
        if (!t || (t->_STATUS() != MAHJONG_STATUS::HINT && t->_STATUS() != MAHJONG_STATUS::SELECT)) {
            _StartGuide = true;
            _HandleKey = -1;
        }
    }
    if (!_StartGuide) return;
    _Tick += tick;
    // The sum is kept across frames: with ticks of 16 the search runs on the 32nd, at 512.
    if (_Tick > 500) {
        _Tick = 0;
        Hand();
    }
}

void MahjongGuide::Hand() {
    MahjongData& data = MahjongData::_Inst();
    for (const MahjongTile& t : data._Queen) {
        if (t._STATUS() != MAHJONG_STATUS::HINT) continue;
        UIMahjong* v = wnd_._GameCenter ? wnd_._GameCenter->View(t._Key) : nullptr;
        // _StartGuide is still true here, so the search is repeated after the next interval.
        if (!v) return;
        _StartGuide = false;
        _HandleKey = t._Key;
        _NeedTween = true;
        if (_Hand) {
            if (auto root = gui::GRoot::inst()) root->AddChild(_Hand);  // above the board
            _Hand->SetVisible(true);
            const Vector2 m = v->GetMid();
            gui::GTween::Kill(_Hand);
            _Hand->TweenMove({m.x, m.y}, 1.0f);
        }
        return;
    }
    // No tile carries a hint: ask for one now and let the search of the next interval find it.
    Hnits::Hnit(data);
    _NeedTween = false;
    if (wnd_._GameCenter) wnd_._GameCenter->Sync();
}

void MahjongGuide::Click(int32_t key) {
    if (!_IsGuide) return;
    MahjongTile* under = MahjongData::_Inst().FindKey(_HandleKey);
    if (under && under->_STATUS() == MAHJONG_STATUS::HIDE && _Hand) _Hand->SetVisible(false);
    if (key == _HandleKey) {
        _StartGuide = true;
        _Tick = 0;
    }
    if (GlobalData::_Win()) {
        _StartGuide = false;
        if (_Hand) _Hand->SetVisible(false);
        const int32_t before = _Index;
        ++_Index;
        // The first guide win finds 0 here and keeps the guide flag; the second finds 1 and clears
        // it.
        if (before == 1) StaticTool::_IsGuide(false);
    }
}

void MahjongGuide::Skip() {
    _IsGuide = false;
    if (_Hand) _Hand->SetVisible(false);
    StaticTool::_IsGuide(false);
    GlobalData::_Level = 1;
    Msg::Send(MsgID::MahjongOpen);
}

}  // namespace Mahjong
