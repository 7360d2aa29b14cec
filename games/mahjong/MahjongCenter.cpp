/*
 * Builds and moves the visible board from the tile data in MahjongData. Start picks the level and
 * Refresh places the tiles, makes a pooled view for each, deals the faces, fits the board to the
 * window and begins the slide-in. A shuffle runs TweenOut, changes the data while the layers are
 * away, and slides them back through StartTween. Touches are off during slides, and slide_ marks
 * the newest chain so that callbacks of older ones stop.
 */
#include "games/mahjong/MahjongCenter.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/lang/MutilLge.h"
#include "framework/ui/GObjectExtension.h"
#include "games/mahjong/GlobalData.h"
#include "games/mahjong/MahjongWnd.h"
#include "games/mahjong/UIMahjong.h"
#include "games/mahjong/model/MahjongData.h"
#include "games/mahjong/model/RandomGame.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/GTextField.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "shell/pause/SettingInfo.h"

namespace Mahjong {

MahjongCenter::MahjongCenter(MahjongWnd& wnd) : _Wnd(wnd), life_(std::make_shared<MahjongCenter*>(this)) {
    auto com = wnd._Wnd();
    if (com) {
        if (auto r = com->GetChild("_Root")) _Root = r->asCom();
        if (auto u = com->GetChild("_Uper")) _UpCom = u->asCom();
    }
    if (_UpCom)
        if (auto l = _UpCom->GetChild("_Level")) _Level = l->asTextField();
    if (!_Root) {
        engine::Log::Error("MahjongWnd: the board root \"_Root\" is missing");
        _Root = std::make_shared<gui::GComponent>();
        if (com) com->AddChild(_Root);
    }
    for (int32_t i = 0; i < 9; ++i) {
        LayerData& d = _LayerDatas[static_cast<size_t>(i)];
        d._Layer = i;
        // Each layer is shifted 14 pixels up and left from the one below, so layer 3 rests at
        // (-42, -42).
        d._Start = {-14.0f * i, -14.0f * i};
        if (auto r = _Root->GetChild("root" + std::to_string(i))) d._Root = r->asCom();
        if (!d._Root) {
            d._Root = std::make_shared<gui::GComponent>();
            d._Root->SetTouchable(false);
            _Root->AddChild(d._Root);
        }
    }
}

MahjongCenter::~MahjongCenter() {
    *life_ = nullptr;
    // Views come from a shared pool, so they are handed back rather than deleted. life_ is cleared
    // first, so tween callbacks that run later find no board.
    Clear();
}

float MahjongCenter::width() const {
    auto c = _Wnd._Wnd();
    return c ? c->width() : 720.0f;
}
float MahjongCenter::height() const {
    auto c = _Wnd._Wnd();
    return c ? c->height() : 1280.0f;
}

void MahjongCenter::Clear() {
    for (auto& [key, v] : _Views) v->BackToPool();
    _Views.clear();
}

// Gives null for a key without a view; callers skip such tiles.
UIMahjong* MahjongCenter::View(int32_t key) const {
    auto it = _Views.find(key);
    return it == _Views.end() ? nullptr : it->second;
}

void MahjongCenter::Start() {
    MahjongData& data = MahjongData::_Inst();
    // Has to precede Refresh, which overwrites _Views entries without returning the old views to
    // the pool.
    Clear();
    data.SetIndex(GlobalData::_GAME_STATUS, GlobalData::_Level);
    Msg::Send(MsgID::UmengLvEnter, GlobalData::_Level);
    if (_Level) {
        if (GlobalData::_GAME_STATUS == GAME_STATUS::NORMAL) MTextFormat(_Level, "Lv.{0}", GlobalData::_Level);
        else if (GlobalData::_GAME_STATUS == GAME_STATUS::DAILY) _MText(_Level, "挑战");
    }
    Refresh();
}

void MahjongCenter::Refresh() {
    MahjongData& data = MahjongData::_Inst();
    // Comes first because the loops below read the draw order and tile positions.
    data.Place();
    for (LayerData& d : _LayerDatas) {
        d._Root->SetXY(d._Start.x, d._Start.y);
        d._Root->SetVisible(false);
        d._Root->RemoveChildren();
    }
    // Views in drawing order, so a later tile is drawn over an earlier one.
    for (int32_t layer = 0; layer < 9; ++layer)
        for (int32_t key : data._DrawOrder[static_cast<size_t>(layer)]) {
            MahjongTile* t = data.FindKey(key);
            UIMahjong* v = UIMahjong::Get();
            if (!t || !v) continue;
            v->SetValue(_LayerDatas[static_cast<size_t>(layer)]._Root, t->_Layer, t->_X, t->_Y, t->_SubID);
            _Views[key] = v;
        }
    // Faces are dealt once the views exist, and Sync then copies the result onto them.
    RandomGame::Random(data);
    Sync();
    GlobalData::_Scale = 1.0f;
    // SetMid measures with the root's current scale and assumes 1, so a scale left from the last
    // level must be undone first.
    _Root->SetScale(1, 1);
    SetMid();
    StartTween(0);
}

void MahjongCenter::Sync() {
    MahjongData& data = MahjongData::_Inst();
    for (const MahjongTile& t : data._Queen)
        if (UIMahjong* v = View(t._Key)) v->Show(t);
}

// Takes the smaller of the two fits and never enlarges. In a 720 by 1280 window the room is 680 by
// 780: a board of 850 by 1000 gives 0.8 and 0.78, so the result is 0.78.
float MahjongCenter::_Size(float w, float h) const {
    const float W = width(), H = height();
    const float fx = w > W - _WidthInfer ? (W - _WidthInfer) / w : 1.0f;
    const float fy = h > H - _HeightInfer ? (H - _HeightInfer) / h : 1.0f;
    return std::min({fx, fy, 1.0f});
}

// Positions pass through the root's present offset and scale, so the caller must give the same
// scale for the tile size added at the end. Hidden tiles and tiles without a view don't count;
// with none left both corners are (0, 0).
std::pair<Vector2, Vector2> MahjongCenter::GetMid(float scale) const {
    Vector2 mn{720, 1280}, mx{0, 0};
    bool any = false;
    for (const MahjongTile& t : MahjongData::_Inst()._Queen) {
        if (t._STATUS() == MAHJONG_STATUS::HIDE) continue;
        UIMahjong* v = View(t._Key);
        if (!v) continue;
        // Where the tile rests: its layer's resting place, whatever the slide.
        const LayerData& d = _LayerDatas[static_cast<size_t>(std::clamp(t._Layer, 0, 8))];
        const float lx = d._Start.x + v->_Com->x(), ly = d._Start.y + v->_Com->y();
        const float gx = _Root->x() + lx * _Root->scaleX(), gy = _Root->y() + ly * _Root->scaleY();
        mn.x = std::min(mn.x, gx);
        mn.y = std::min(mn.y, gy);
        mx.x = std::max(mx.x, gx);
        mx.y = std::max(mx.y, gy);
        any = true;
    }
    if (!any) return {{0, 0}, {0, 0}};
    // Positions are top-left corners, so one tile's size is added to reach the far edge.
    return {mn, {mx.x + 112 * scale, mx.y + 152 * scale}};
}

void MahjongCenter::SetMid() {
    auto [mn, mx] = GetMid(1.0f);
    const float e = _Size(mx.x - mn.x, mx.y - mn.y);
    if (e < 1.0f) {
        GlobalData::_Scale = e;
        _Root->SetScale(e, e);
    }
    const float cx = (mn.x + mx.x) / 2, cy = (mn.y + mx.y) / 2;
    const float px = _Root->x(), py = _Root->y();
    // Scaling happens about the root's origin, so the board centre's distance from it shrinks by
    // e. With width 720, e 0.5 and a centre 300 right of the root, x becomes 360 - 150 = 210. The
    // board sits 50 pixels above the middle.
    _Root->SetXY(width() / 2 - e * (cx - px), height() / 2 - 50 - e * (cy - py));
}

// Slides in one layer and calls itself with the next index when that tween ends. Index 0 begins a
// new chain and makes older ones stale. Empty layers are skipped without a wait, and passing layer
// 8 ends the shuffle state and turns touches back on.
void MahjongCenter::StartTween(int32_t i) {
    if (i == 0) ++slide_;
    const uint32_t slide = slide_;
    for (; i <= 8; ++i) {
        if (!MahjongData::_Inst().IsEmptyLayer(i)) break;
    }
    if (i > 8) {
        GlobalData::_IsShuffle = false;
        _Touchable = true;
        return;
    }
    _Touchable = false;
    Msg::PlaySound("mahjong_刷新");
    LayerData& d = _LayerDatas[static_cast<size_t>(i)];
    d._Root->SetVisible(true);
    const float W = gui::GRoot::inst() ? gui::GRoot::inst()->width() : 720.0f;
    // Even layers enter from the left and odd ones from the right.
    d._Root->SetX(i % 2 == 0 ? -2000.0f : W + 2000.0f);
    std::weak_ptr<MahjongCenter*> life = life_;
    d._Root->TweenMoveX(d._Start.x, 0.3f)->SetEase(gui::EaseType::BackOut)->OnComplete([life, slide, i] {
        auto p = life.lock();
        if (!p || !*p || (*p)->slide_ != slide) return;
        (*p)->StartTween(i + 1);
    });
}

// All nine layers leave at once, but just layer 0's completion carries on, so the follow-up runs a
// single time. It calls done, exchanges the tiles and syncs the views while the board is out of
// sight, then waits 0.3 seconds before sliding in.
void MahjongCenter::TweenOut(std::function<void()> done) {
    const uint32_t slide = ++slide_;
    _Touchable = false;
    Msg::PlaySound("mahjong_刷新");
    const float W = gui::GRoot::inst() ? gui::GRoot::inst()->width() : 720.0f;
    std::weak_ptr<MahjongCenter*> life = life_;
    for (int32_t i = 8; i >= 0; --i) {
        LayerData& d = _LayerDatas[static_cast<size_t>(i)];
        auto root = d._Root;
        std::weak_ptr<gui::GComponent> weakRoot = root;
        auto tw = root->TweenMoveX(i % 2 == 0 ? -2000.0f : W + 2000.0f, 0.2f)->SetEase(gui::EaseType::Linear);
        tw->OnComplete([weakRoot, life, slide, i, done] {
            if (auto r = weakRoot.lock()) r->SetVisible(false);
            if (i != 0) return;
            auto p = life.lock();
            // If a new level or another shuffle began meanwhile, this chain ends here: done isn't
            // called and the tiles aren't exchanged.
            if (!p || !*p || (*p)->slide_ != slide) return;
            if (done) done();
            RandomGame::ExChange(MahjongData::_Inst());
            (*p)->Sync();
            gui::GTween::DelayedCall(0.3f)->OnComplete([life, slide] {
                auto q = life.lock();
                if (!q || !*q || (*q)->slide_ != slide) return;
                (*q)->StartTween(0);
            });
        });
    }
}

void MahjongCenter::TweenMid() {
    if (!SettingInfo::_AutoFit()) return;
    const float s = GlobalData::_Scale;
    auto [mn, mx] = GetMid(s);
    // Also catches the (0, 0) corners that GetMid returns for an empty board.
    if (mx.x <= mn.x) return;  // nothing left on the board
    const float cx = (mn.x + mx.x) / 2, cy = (mn.y + mx.y) / 2;
    const float px = _Root->x(), py = _Root->y();
    if (s != 1.0f) {
        // Bounds were measured at scale s, so dividing by s restores full size before the new fit.
        // A width of 400 at s 0.5 counts as 800; in a 720 window that fits at 680 / 800 = 0.85 if
        // the height allows it.
        const float g = _Size((mx.x - mn.x) / s, (mx.y - mn.y) / s);
        GlobalData::_Scale = g;
        _Root->TweenMove({width() / 2 - g * (cx - px) / s, height() / 2 - 50 - g * (cy - py) / s}, 0.8f);
        _Root->TweenScale({g, g}, 0.8f);
    } else {
        // At scale 1 the board just moves to the centre.
        _Root->TweenMove({px - cx + width() / 2, py - cy + height() / 2 - 50}, 0.3f);
    }
}

}  // namespace Mahjong
