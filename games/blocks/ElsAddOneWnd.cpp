/*
 * Links touches, the tray's piece views and the board panel to the manager's model. OnOpen builds
 * the parts; RefashGroup then ties the controller's pieces to views in four slots, where 0 to 2
 * are the tray and 3 is the storage. A touch picks one view, and the same view gets the move and
 * the release. GameOver asks the controller what still fits and either plans a hint for the next
 * OnUpdate or starts the delayed end of the game. Callbacks hold a weak life_ pointer, and the
 * delayed end also compares build_, so neither acts on a window that is gone or rebuilt.
 */
#include "games/blocks/ElsAddOneWnd.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/Random.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/effects/Finger.h"
#include "games/blocks/Els1010.h"
#include "games/blocks/ElsGroupUI.h"
#include "games/blocks/ElsPanelUI.h"
#include "games/blocks/One3Box.h"
#include "games/blocks/OtherPanel.h"
#include "games/blocks/Shake.h"
#include "games/blocks/ToolsPanel.h"
#include "games/blocks/model/ElsAddOneCtrl.h"
#include "games/blocks/model/ElsBoard.h"
#include "games/blocks/model/ElsGroupBase.h"
#include "gui/EventContext.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"

namespace {
// Shuffles 0 to 99 from the top down by swapping entry i with one drawn from Range(0, i + 1).
// Swapping keeps each number in the list exactly once.
std::vector<int32_t> RandomOrder() {
    std::vector<int32_t> order(100);
    std::iota(order.begin(), order.end(), 0);
    for (int32_t i = 99; i > 0; --i) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(engine::Random::Range(0, i + 1))]);
    return order;
}
}  // namespace

// life_ holds a pointer to this window; callbacks keep weak copies of it and check both the lock
// and the pointer inside.
ElsAddOneWnd::ElsAddOneWnd(Els1010& mgr) : mgr_(mgr), life_(std::make_shared<ElsAddOneWnd*>(this)) {}

ElsAddOneWnd::~ElsAddOneWnd() {
    *life_ = nullptr;
    DropViews();
}

bool ElsAddOneWnd::OnOpen() {
    ++build_;
    auto wnd = _Wnd();
    for (int32_t i = 0; i < _BoxMax; ++i) r[static_cast<size_t>(i)] = wnd->GetChild("r" + std::to_string(i));
    // The first box's width is the pick radius in OnTouchBegin, with 160 when the box is absent.
    _DisRect = r[0] ? r[0]->width() : 160;
    _One3Box = std::make_unique<One3Box>(wnd);
    std::weak_ptr<ElsAddOneWnd*> life = life_;
    _TouchPanel = wnd->GetChild("_TouchPanel");
    if (_TouchPanel) {
        // Remembered because OnTouchEnd puts the surface back here after each touch.
        _TouchPanelPos = {_TouchPanel->x(), _TouchPanel->y()};
        _TouchPanel->onTouchBegin().Add([life](gui::EventContext* ctx) {
            if (auto p = life.lock(); p && *p) (*p)->OnTouchBegin(ctx);
        });
        _TouchPanel->onTouchMove().Add([life](gui::EventContext* ctx) {
            if (auto p = life.lock(); p && *p) (*p)->OnTouchUpdate(ctx);
        });
        _TouchPanel->onTouchEnd().Add([life](gui::EventContext* ctx) {
            if (auto p = life.lock(); p && *p) (*p)->OnTouchEnd(ctx);
        });
    }
    auto gp = wnd->GetChild("_GamePanel");
    _GamePanel = gp ? gp->asCom() : nullptr;
    // Pieces and board need a parent, so an empty component is added when the layout has none.
    if (!_GamePanel) {
        _GamePanel = std::make_shared<gui::GComponent>();
        wnd->AddChild(_GamePanel);
    }
    auto img = wnd->GetChild("_PanelImg");
    _PanelUI = std::make_unique<ElsPanelUI>(mgr_._Board, _GamePanel, img ? img->x() : 0, img ? img->y() : 0);
    _PanelUI->LoadData(false);
    _OtherPanel = std::make_unique<ELS_1010_TOOLS::OtherPanel>(wnd);
    _ToolsPanel = std::make_unique<ELS_1010_TOOLS::ToolsPanel>(wnd, *this);
    _Shake = std::make_unique<ELS_1010_TOOLS::Shake>(wnd);
    _GoodXY = _Shake->_GoodXY;
    // The same window object can be opened again, so state from the last game is cleared here.
    _IsGameOver = false;
    isGuide = false;
    _NeedYindao = false;
    _NeedYindaoBox = -1;
    _SelectIndex = -1;
    return UIBase::OnOpen();
}

// The pointers don't own the views. Unlike GetGroup, released views are included; slots that never
// had one are null.
std::array<ElsGroupUI*, 4> ElsAddOneWnd::Views() const {
    std::array<ElsGroupUI*, 4> v{};
    for (size_t i = 0; i < v.size(); ++i) v[i] = _Groups[i].get();
    return v;
}

// Gives a view only when it is live and has a piece. Index -1 gives null, so the touch handlers
// can pass _SelectIndex unchecked.
ElsGroupUI* ElsAddOneWnd::GetGroup(int32_t slot) const {
    if (slot < 0 || slot >= _BoxMax) return nullptr;
    ElsGroupUI* v = _Groups[static_cast<size_t>(slot)].get();
    return v && !v->_Release && v->_Piece ? v : nullptr;
}

void ElsAddOneWnd::OnTouchBegin(gui::EventContext* ctx) {
    if (!ctx || !_Exist()) return;
    const Vector2 point = ctx->position;
    _SelectIndex = -1;
    // Starting at the radius makes it a strict limit. With 160, slots at distances 150 and 90
    // select the one at 90, while a slot at exactly 160 is not picked. On a tie the lower slot
    // wins.
    float best = _DisRect;
    for (int32_t slot = 0; slot < _BoxMax; ++slot) {
        const auto& box = r[static_cast<size_t>(slot)];
        if (!GetGroup(slot) || !box || !box->parent()) continue;
        const Vector2 at = box->parent()->LocalToGlobal({box->x(), box->y()});
        const float d = std::hypot(at.x - point.x, at.y - point.y);
        if (d < best) {
            best = d;
            _SelectIndex = slot;
        }
    }
    if (ElsGroupUI* v = GetGroup(_SelectIndex)) {
        v->OnMoveBegin(point);
        if (_PanelUI) _PanelUI->OnlyOnce(*v);
    }
}

void ElsAddOneWnd::OnTouchUpdate(gui::EventContext* ctx) {
    if (!ctx) return;
    if (ElsGroupUI* v = GetGroup(_SelectIndex)) v->OnMoveUpdate(ctx->position);
}

void ElsAddOneWnd::OnTouchEnd(gui::EventContext* ctx) {
    if (_TouchPanel) _TouchPanel->SetXY(_TouchPanelPos.x, _TouchPanelPos.y);
    ElsGroupUI* v = GetGroup(_SelectIndex);
    // Cleared before the view handles the release, so nothing called from there sees an active
    // selection. The raw pointer stays good if SwitchBtm moves the view, as swapping unique
    // pointers doesn't move the object.
    _SelectIndex = -1;
    if (v) v->OnMoveEnd(ctx);
    if (_ToolsPanel) _ToolsPanel->_AddTile->SetDCtrl(false);
}

void ElsAddOneWnd::RefashGroup(ElsAddOneCtrl& tray) {
    if (!_Exist() || !_GamePanel) return;
    for (int32_t slot = 0; slot < _BoxMax; ++slot) {
        ElsGroupBase* piece = tray._Groups[static_cast<size_t>(slot)];
        // An empty slot in the controller leaves its view as it is; DataReset or the view's own
        // Reset empties it.
        if (!piece) continue;
        auto& view = _Groups[static_cast<size_t>(slot)];
        if (!view) {
            view = std::make_unique<ElsGroupUI>(_GamePanel);
            view->_Panel = _PanelUI.get();
        }
        // A view already showing this piece is left alone, so a refresh doesn't reset its position
        // or state.
        if (!view->_Release && view->_Piece == piece) continue;
        view->Reset();
        const auto& box = r[static_cast<size_t>(slot)];
        view->Refash(slot, piece, box ? box->x() : 0, box ? box->y() : 0, true);
    }
}

void ElsAddOneWnd::SwitchBtm(ElsGroupUI* view) {
    if (!view || !_Exist()) return;
    const int32_t from = view->_Solt;
    // Only a tray view that still sits in its own slot may go to the storage; this also rejects a
    // view already in slot 3.
    if (from < 0 || from >= 3 || _Groups[static_cast<size_t>(from)].get() != view) return;
    // Moving from slot 1, the dragged view lands in slot 3 and the old storage view, if there is
    // one, lands in slot 1. That one is then reset and reused for the next piece.
    std::swap(_Groups[static_cast<size_t>(from)], _Groups[3]);
    if (_Groups[static_cast<size_t>(from)]) _Groups[static_cast<size_t>(from)]->Reset();
    // The start position and slot number must follow the move, since the view keeps its own copies
    // of both.
    if (r[3]) view->_StartPos = {r[3]->x(), r[3]->y()};
    view->_Solt = 3;
    if (_ToolsPanel) _ToolsPanel->PlayAddTileCoin(-5);
}

bool ElsAddOneWnd::GetDPos(float x, float y, bool hasTargets) {
    if (!_Exist() || !_ToolsPanel || !r[3]) return false;
    return _ToolsPanel->GetDPos(x, y, hasTargets, r[3]->x(), r[3]->y(), r[3]->width(), GetGroup(3) == nullptr);
}

// Asks over the message bus; no answer counts as no.
bool ElsAddOneWnd::CanPushD() const {
    IMsgRst* r0 = Msg::Send(MsgID::PushD);
    return r0 && r0->_B();
}

void ElsAddOneWnd::ResetYindao() {
    // During the tutorial the finger belongs to the guide steps, so it is left running.
    if (isGuide) return;
    _NeedYindao = false;
    _NeedYindaoBox = -1;
    Finger::Stop();
    if (_ToolsPanel) _ToolsPanel->SetPushBlock(1);
}

void ElsAddOneWnd::GameOver() {
    if (!_Exist() || !mgr_._Ctrl) return;
    // Runs before the push block is read below, because outside the guide it sets that value
    // itself.
    ResetYindao();
    const bool boxShown = _ToolsPanel && _ToolsPanel->GetPushBlock() != 0;
    const ElsGameOverResult res = mgr_._Ctrl->GameOver(mgr_._Board, CanPushD(), boxShown);
    _SwitchLightCtl = 0;
    for (int32_t slot = 0; slot < _BoxMax; ++slot) {
        ElsGroupUI* v = GetGroup(slot);
        if (!v) continue;
        v->SetGray(res.stuck[static_cast<size_t>(slot)]);
        if (res.stuck[static_cast<size_t>(slot)] && v->_Piece) {
            const ElsRotations& all = v->_Piece->_AllOffset();
            // A stuck slot gets its bit when some rotation of its piece would fit the board. Slots
            // 0 and 2 together give 1 | 4 = 5.
            for (const ElsRotation& rot : all)
                if (mgr_._Board.FirstFit(rot)) _SwitchLightCtl |= 1 << slot;
        }
    }
    // Only flags are set here; the next OnUpdate starts the finger.
    if (res.demoSlot >= 0 && !isGuide) {
        _NeedYindaoBox = res.demoSlot;
        _NeedYindao = true;
    }
    // The flag keeps repeated tests from starting the end twice.
    if (res.over && !_IsGameOver && !isGuide) EndOfGame();
}

void ElsAddOneWnd::EndOfGame() {
    _IsGameOver = true;
    // Touches stay off through both delays and come back just before the no-move window is asked
    // for.
    DisTouch();
    std::weak_ptr<ElsAddOneWnd*> life = life_;
    // Close and OnOpen both raise build_, so a step planned for an earlier opening drops out.
    const uint32_t build = build_;
    gui::GTween::DelayedCall(1.0f)->OnComplete([life, build] {
        auto p = life.lock();
        if (!p || !*p || (*p)->build_ != build || !(*p)->_Exist()) return;
        Msg::PlaySound("1010-方块变灰");
        // Gray returns how long its effect takes, and the second delay waits that long.
        const float t = (*p)->Gray(true);
        gui::GTween::DelayedCall(t)->OnComplete([life, build] {
            auto q = life.lock();
            if (!q || !*q || (*q)->build_ != build || !(*q)->_Exist()) return;
            (*q)->CanTouch();
            Msg::Send(MsgID::OpenNoMoveWnd);
        });
    });
}

float ElsAddOneWnd::Gray(bool gray) { return _PanelUI ? _PanelUI->Gray(gray, RandomOrder()) : 0; }

void ElsAddOneWnd::Update3One(ElsAddOneCtrl& tray) {
    if (!_Exist()) return;
    // Must be cleared before the GameOver call below, or a revived game could not end again.
    _IsGameOver = false;
    Gray(false);
    Msg::PlaySound("1010-方块变灰");
    if (_One3Box) _One3Box->Update3One(tray, _Groups, _GamePanel, _PanelUI.get(), r);
    // Tested last, when the new pieces are in their slots.
    GameOver();
}

void ElsAddOneWnd::SetScore(int32_t score, int32_t best, int32_t points, int32_t bonus) {
    if (!_Exist()) return;
    if (_OtherPanel) {
        _OtherPanel->SetMaxValue(best);
        _OtherPanel->SetValue(score, 0, 16, 40);
    }
    if (_ToolsPanel) _ToolsPanel->SetBar(points, bonus);
}

void ElsAddOneWnd::PlayEffect(int32_t lines) {
    if (_Shake && _Exist()) _Shake->PlayEffect(lines);
}

void ElsAddOneWnd::SaveData() {
    if (_PanelUI) _PanelUI->SaveData();
}

void ElsAddOneWnd::ClearAllTips() {
    if (!_PanelUI) return;
    _PanelUI->ResetTime();
    _PanelUI->ClearAllTips();
}

void ElsAddOneWnd::AddShow(int32_t coins) {
    if (_ToolsPanel && _Exist()) _ToolsPanel->PlayAddTileCoin(coins);
}

void ElsAddOneWnd::PlayNoCoin() {
    if (_ToolsPanel && _Exist()) _ToolsPanel->PlayNoCoin();
}

void ElsAddOneWnd::RefashTools() {
    if (_ToolsPanel) _ToolsPanel->Refash();
}

void ElsAddOneWnd::RefashCoin(int32_t value) {
    UIBase::RefashCoin(value);
    RefashTools();
}

Vector2 ElsAddOneWnd::_StarPos() const { return _ToolsPanel ? _ToolsPanel->_StarPos() : Vector2{}; }

void ElsAddOneWnd::ShowTaskRed(int32_t count) {
    if (_OtherPanel) _OtherPanel->ShowTaskRed(count);
}

// Resets the first n slots, so 3 spares the storage and 4 includes it; a larger n stops at
// _BoxMax. The views are emptied but kept for RefashGroup to fill again.
void ElsAddOneWnd::DataReset(bool guide, int32_t n) {
    isGuide = guide;
    if (_PanelUI) _PanelUI->Reset();
    for (int32_t slot = 0; slot < n && slot < _BoxMax; ++slot)
        if (auto& v = _Groups[static_cast<size_t>(slot)]) v->Reset();
    if (_ToolsPanel) _ToolsPanel->Reset();
}

void ElsAddOneWnd::PulseCoinIcon() {
    if (!_CoinIcon || !_Exist()) return;
    // Held weakly, as the icon may go before the first tween ends. It grows to 1.8 in 0.1 seconds,
    // then returns to 1 in another 0.1.
    std::weak_ptr<gui::GImage> icon = _CoinIcon;
    _CoinIcon->TweenScale({1.8f, 1.8f}, 0.1f)->SetEase(gui::EaseType::Linear)->OnComplete([icon] {
        if (auto i = icon.lock()) i->TweenScale({1, 1}, 0.1f)->SetEase(gui::EaseType::Linear);
    });
}

bool ElsAddOneWnd::OnUpdate(int32_t tick) {
    if (!_Exist()) return false;
    if (_NeedYindao) {
        // Lowered first, so each request starts the finger once rather than on every tick.
        _NeedYindao = false;
        // The box index rests at -1 when no hint is planned; the clamp keeps it inside the array.
        const auto& from = r[static_cast<size_t>(std::clamp(_NeedYindaoBox, 0, 3))];
        const auto& to = r[3];
        if (from && to && from->parent() && to->parent()) {
            const Vector2 a = from->parent()->LocalToGlobal({from->x(), from->y()});
            const Vector2 b = to->parent()->LocalToGlobal({to->x(), to->y()});
            Finger::OnTouchMove(a, b, 1.0f, 999, true, 2);
        }
        if (_ToolsPanel) _ToolsPanel->SetPushBlock(2);
    }
    if (_PanelUI) _PanelUI->TimeUpdate(Views(), false);
    if (_OtherPanel) _OtherPanel->OnUpdate(tick);
    return UIBase::OnUpdate(tick);
}

// Destroys the views, while DataReset only empties them.
void ElsAddOneWnd::DropViews() {
    for (auto& v : _Groups) v.reset();
}

void ElsAddOneWnd::Close() {
    ++build_;
    Finger::Stop();
    // Views hold a raw pointer to the panel, so they go before it.
    DropViews();
    _PanelUI.reset();
    _ToolsPanel.reset();
    _OtherPanel.reset();
    _Shake.reset();
    _One3Box.reset();
    UIBase::Close();
}
