/*
 * Draws one tray piece and carries it from touch to board. Refash() builds the cells;
 * OnMoveBegin(), OnMoveUpdate() and OnMoveEnd() then follow the finger, with Check() asking the
 * board for the nearest snap and keeping the result in _Preview. A confirmed drop is reserved,
 * animated and finally placed by GTouchRelease(); otherwise the preview is withdrawn and the piece
 * slides home, after a possible switch with the storage box. _Panel must be set for previews.
 * Delayed steps carry a weak life_ and, where they touch the piece, a copy of gen_, so they stop
 * once the view is gone or rebuilt.
 */
#include "games/blocks/ElsGroupUI.h"

#include <algorithm>
#include <cmath>

#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/effects/PopTxt.h"
#include "framework/pools/PoolsMgr.h"
#include "framework/ui/GObjectExtension.h"
#include "games/blocks/ElsAddOneWnd.h"
#include "games/blocks/ElsPanelUI.h"
#include "games/blocks/ElsUILayout.h"
#include "games/blocks/ElsUnitUI.h"
#include "games/blocks/model/ElsBoard.h"
#include "games/blocks/model/ElsGroupBase.h"
#include "games/blocks/model/ElsParams.h"
#include "games/blocks/model/ElsPlacement.h"
#include "gui/EventContext.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/UIPackage.h"

namespace {
const ElsRotation kNone{};
}

ElsGroupUI::ElsGroupUI(const std::shared_ptr<gui::GComponent>& panelRoot)
    : _PanelRoot(panelRoot), life_(std::make_shared<ElsGroupUI*>(this)) {
    _Root = std::make_shared<gui::GComponent>();
    _Root->SetTouchable(false);
    _Root->SetSize(0, 0);
    // The lift is measured in design pixels of the root's height.
    const float h = gui::GRoot::inst() ? gui::GRoot::inst()->height() : 1280.0f;
    // A root 1600 high gives -275. The offset is static, so the view built last sets it for all of
    // them.
    _TouchOffSetY = {0, -220.0f * h / 1280.0f};
}

// life_ is nulled first to stop pending tweens. Reset() may still withdraw a preview through
// _Panel, so the board has to outlive this view unless _Panel was cleared.
ElsGroupUI::~ElsGroupUI() {
    *life_ = nullptr;
    Reset();
    ReleaseParked();
    if (_Root) _Root->Dispose();
}

const ElsRotation& ElsGroupUI::_Offset() const {
    if (!_Piece) return kNone;
    const ElsRotations& all = _Piece->_AllOffset();
    return all[static_cast<size_t>(_RotateIndex) % all.size()];
}

Vector2 ElsGroupUI::XY() const {
    if (_ContentUnits.empty() || !_ContentUnits.front() || !_Root) return {_Root ? _Root->x() : 0, _Root ? _Root->y() : 0};
    const Vector2 c = _ContentUnits.front()->xy();
    // The cell's offset shrinks with the root: a root at 300 with scale 0.5 and a cell at -60
    // gives 270. Rotation is left out, which holds because Refash() sets it to 0.
    return {_Root->x() + c.x * _Root->scaleX(), _Root->y() + c.y * _Root->scaleY()};
}

Vector2 ElsGroupUI::ToPanel(Vector2 global) const {
    if (!_PanelRoot) return global;
    return _PanelRoot->GlobalToLocal({global.x, global.y});
}

void ElsGroupUI::Refash(int32_t slot, ElsGroupBase* piece, float x, float y, bool slide) {
    ++gen_;
    _StartPos = {x, y};
    _Release = piece == nullptr;
    _OnTouch = TouchState::IDLE;
    _PushD = false;
    _MinDisUnit.reset();
    _Piece = piece;
    _Solt = slot;
    if (!_Root || !piece) return;
    gui::GTween::Kill(_Root);
    if (_PanelRoot && _Root->parent() != _PanelRoot) _PanelRoot->AddChild(_Root);
    _Root->SetXY(x, y);
    _Root->SetRotation(0);
    _Root->SetGrayed(false);
    _ColorIndex = piece->_ColorIndex;
    _RotateIndex = piece->_RotateIndex;
    for (ElsUnitUI* u : _ContentUnits) PoolsMgr::Reset(u);
    _ContentUnits.clear();
    Vector2 p{0, 0};
    ElsUILayout::Reset();
    int32_t i = 0;
    for (const ElsStep& s : _Offset()) {
        // Each step counts from the cell before it: (0,0), (1,0), (0,1) lands on columns and rows
        // (0,0), (1,0), (1,1), times _Dis.
        p.x += static_cast<float>(s.dx * ElsParams::_Dis);
        p.y += static_cast<float>(s.dy * ElsParams::_Dis);
        if (ElsUnitUI* u = ElsUnitUI::Get(i++, s.dx, s.dy, _Root, p.x, p.y, _ColorIndex)) {
            u->_Status(ElsStatus::FILL);
            _ContentUnits.push_back(u);
        }
        ElsUILayout::Add(p.x, p.y);
    }
    const float dis = static_cast<float>(ElsParams::_Dis);
    // Half the extent, negated, brings the piece's middle to the root's origin: with _MinWidth 0
    // and _MaxWidth 2 * _Dis the x shift is -1.5 * _Dis. OnMoveEnd() uses the same value to line
    // the piece up with a board cell.
    _BigOffSetData = {-(ElsUILayout::_MaxWidth + ElsUILayout::_MinWidth + dis) / 2,
                      -(ElsUILayout::_MaxHeight + ElsUILayout::_MinHeight + dis) / 2};
    ElsUILayout::Reset();
    // Lower rows are drawn over upper ones, so a cell's shadow never covers its neighbour.
    std::vector<ElsUnitUI*> order = _ContentUnits;
    // One row weighs as much as ten columns, so pieces narrower than that sort by row, then left
    // to right. Just the copy is sorted: XY() needs the first step's cell to stay at the front of
    // _ContentUnits.
    std::stable_sort(order.begin(), order.end(), [](ElsUnitUI* a, ElsUnitUI* b) {
        return a->xy().x + 10 * a->xy().y < b->xy().x + 10 * b->xy().y;
    });
    for (ElsUnitUI* u : order) {
        Top(u->box);
        u->box->SetXY(u->box->x() + _BigOffSetData.x, u->box->y() + _BigOffSetData.y);
    }
    _Root->SetScale(_SmaillSize, _SmaillSize);
    if (slide) {
        _Root->SetXY(x + 800, y);
        _Root->TweenMove({x, y}, 0.3f);
    }
}

void ElsGroupUI::OnMoveBegin(Vector2 point) {
    if (!_Root || _Release) return;
    _OnTouch = TouchState::TOUCHED;
    _TouchPos = point;
    gui::GTween::Kill(_Root);
    const Vector2 local = ToPanel(point);
    const Vector2 to{local.x + _TouchOffSetY.x, local.y + _TouchOffSetY.y};
    _Root->SetTouchable(false);
    std::weak_ptr<ElsGroupUI*> life = life_;
    const uint32_t gen = gen_;
    _Root->TweenMove({to.x, to.y}, 0.1f)->SetEase(gui::EaseType::Linear)->OnComplete([life, gen, to] {
        auto p = life.lock();
        if (!p || !*p || (*p)->gen_ != gen) return;
        ElsGroupUI* self = *p;
        // A lift without a move wobbles the piece, so the tap is seen.
        if (self->_OnTouch == TouchState::TOUCHED)
            gui::GTween::Shake({to.x, to.y}, 4, 0.15f)->SetTarget(self->_Root, gui::TweenPropType::XY);
    });
    for (ElsUnitUI* u : _ContentUnits)
        if (u && u->box) {
            u->box->SetScale(1, 1);
            u->box->TweenScale({_RunScale, _RunScale}, 0.1f)->SetEase(gui::EaseType::BackOut);
        }
    // The root goes to full size at once, since XY() multiplies by its scale and Check() below
    // measures with it; the shrinking to _RunScale is done on the cells alone.
    _Root->SetScale(1, 1);
    Msg::PlaySound("1010-点击方块");
    Check();
    Top(_Root);
}

void ElsGroupUI::OnMoveUpdate(Vector2 point) {
    if (!_Root || _Release || _OnTouch == TouchState::IDLE || _OnTouch == TouchState::RELEASED) return;
    const float dx = point.x - _TouchPos.x, dy = point.y - _TouchPos.y;
    // Measured from where the finger first landed: 0.6 across and 0.6 down is about 0.85 and stays
    // a plain touch.
    if (std::sqrt(dx * dx + dy * dy) < 1.0f) return;
    Top(_Root);
    gui::GTween::Kill(_Root);
    _OnTouch = TouchState::MOVING;
    // The piece moves first, so the preview shows where it is now.
    const Vector2 local = ToPanel(point);
    _Root->SetXY(local.x + _TouchOffSetY.x, local.y + _TouchOffSetY.y);
    Check();
}

void ElsGroupUI::Check() {
    if (!_Panel || !_Piece) return;
    const std::optional<ElsPos> snap = _Panel->GetMinDis(XY());
    if (snap != _MinDisUnit) {
        _MinDisUnit = snap;
        _Panel->_Model.ShowPreview(_Preview, _Offset(), _ColorIndex, snap);
        _Panel->Sync();
    }
    const Vector2 at = _Root ? Vector2{_Root->x(), _Root->y()} : Vector2{};
    IMsgRst* r = Msg::Send(MsgID::GetDPos, at, Confirmed());
    // Kept for OnMoveEnd(), where it decides on the switch with the storage box; no reply counts
    // as no.
    _PushD = r && r->_B();
}

void ElsGroupUI::Withdraw() {
    if (!_Panel) return;
    _Panel->_Model.Withdraw(_Preview);
    // Forgotten as well, or the next Check() with the same snap would see no change and draw no
    // preview.
    _MinDisUnit.reset();
    _Panel->Sync();
}

void ElsGroupUI::OnMoveEnd(gui::EventContext* ctx) {
    if (_OnTouch == TouchState::IDLE || _OnTouch == TouchState::RELEASED) return;
    if (ctx) ctx->StopPropagation();
    _OnTouch = TouchState::RELEASED;
    if (!_Root) return;
    gui::GTween::Kill(_Root);
    if (Confirmed() && _Panel && _MinDisUnit) {
        Msg::PlaySound("1010-方块落下");
        _Panel->_Model.Reserve(_Preview);
        // GTouchRelease() places the piece only after the 0.1 s glide and a 0.25 s wait; until
        // then this keeps OnMoveBegin() from lifting it again.
        _Release = true;
        const Vector2 cell = _Panel->CellPos(_MinDisUnit->x, _MinDisUnit->y);
        std::weak_ptr<ElsGroupUI*> life = life_;
        const uint32_t gen = gen_;
        // The root has to stand off from the cell by the centring shift: a cell at 200 with a
        // shift of -60 puts the root at 260, and the cell drawn at -60 falls on 200.
        _Root->TweenMove({cell.x - _BigOffSetData.x, cell.y - _BigOffSetData.y}, 0.1f)
            ->SetEase(gui::EaseType::Linear)
            ->OnComplete([life, gen] {
                auto p = life.lock();
                if (!p || !*p || (*p)->gen_ != gen) return;
                ElsGroupUI* self = *p;
                for (ElsUnitUI* u : self->_ContentUnits)
                    if (u && u->box) u->box->TweenScale({1, 1}, 0.25f)->SetEase(gui::EaseType::BackOut);
                gui::GTween::DelayedCall(0.25f)->OnComplete([life, gen] {
                    auto q = life.lock();
                    if (q && *q && (*q)->gen_ == gen) (*q)->GTouchRelease();
                });
            });
        return;
    }
    Withdraw();
    if (_PushD) {
        IMsgRst* coins = Msg::Send(MsgID::GetCoin);
        if (coins && coins->_I() >= ElsParams::_PushDCoin) {
            const int32_t from = _Solt;
            Msg::Send(MsgID::SwitchBtm, this);
            Msg::Send(MsgID::SwitchButtom, from, 3);
            Msg::Send(MsgID::RefashButtom, -1);
            Msg::Send(MsgID::Refash1010Group);
        } else {
            Msg::Send(MsgID::PlayNoCoin);
        }
    }
    InitPos(true);
    Msg::PlaySound("1010-松手方块滑下");
}

void ElsGroupUI::InitPos(bool back) {
    if (!_Root) return;
    if (!back) {
        _Root->SetXY(_StartPos.x, _StartPos.y);
        _Root->SetScale(_SmaillSize, _SmaillSize);
        return;
    }
    _Root->TweenScale({_SmaillSize, _SmaillSize}, 0.1f)->SetEase(gui::EaseType::Linear);
    std::weak_ptr<ElsGroupUI*> life = life_;
    const uint32_t gen = gen_;
    _Root->TweenMove({_StartPos.x, _StartPos.y}, 0.1f)->SetEase(gui::EaseType::Linear)->OnComplete([life, gen] {
        // A piece picked up again during the slide is TOUCHED or MOVING by now and must stay on
        // top.
        auto p = life.lock();
        if (p && *p && (*p)->gen_ == gen && (*p)->_OnTouch == TouchState::RELEASED) Bottom((*p)->_Root);
    });
    for (ElsUnitUI* u : _ContentUnits)
        if (u && u->box) u->box->TweenScale({1, 1}, 0.1f)->SetEase(gui::EaseType::Linear);
}

void ElsGroupUI::GTouchRelease() {
    if (!_Panel) return;
    ElsBoard& board = _Panel->_Model;
    const int32_t lines = _Preview._BomLine;
    const Vector2 at{_Root ? _Root->x() : 0, _Root ? _Root->y() : 0};
    const ElsPlacement placed = board.Place(_Preview);
    if (lines > 0) {
        Msg::PlaySound("1010-方块消除");
        Msg::Send(MsgID::CompleteTask, TaskType::Bom_Block, static_cast<int32_t>(placed.bursts.size()), true);
        const Vector2 g = _PanelRoot ? Vector2(_PanelRoot->LocalToGlobal({at.x, at.y})) : at;
        const float w = gui::GRoot::inst() ? gui::GRoot::inst()->width() : 720.0f;
        auto pos = ElsPlacement::PopupPos(g.x, g.y, lines, w, ElsAddOneWnd::_GoodXY.x, ElsAddOneWnd::_GoodXY.y);
        if (auto root = gui::GRoot::inst())
            PopTxt::Get({pos.first, pos.second}, "+" + std::to_string(placed.bonus), 0.5f, 0,
                        std::static_pointer_cast<gui::GComponent>(root->shared_from_this()), true);
    }
    _Panel->PlayClear(placed);
    const int32_t slot = _Solt;
    // Cleared before the messages: if a handler refills this view through Refash(), a later
    // Reset() would wipe the new piece.
    Reset();
    Msg::Send(MsgID::ElsAddScore, placed.points, placed.bonus, lines);
    Msg::Send(MsgID::RefashButtom, slot);
}

// Presents the piece at full size, then sends it to its slot: it waits 0.6 s, moves for 1.0 s and
// shrinks in the last 0.2 s of that, so it arrives at 1.6 s. The light and the parked cells go at
// 1.7 s.
void ElsGroupUI::ShowGroup(float x, float y, int32_t slot) {
    if (!_Root) return;
    _StartPos = {x, y};
    _Solt = slot;
    _Root->SetScale(1, 1);
    std::shared_ptr<gui::GObject> light;
    if (!_ContentUnits.empty() && _ContentUnits.front() && _ContentUnits.front()->box) {
        light = gui::UIPackage::CreateObject("Game", "lightCom");
        if (light) {
            _ContentUnits.front()->box->AddChild(light);
            light->SetScale(0.2f, 0.2f);
            light->TweenScale({1.2f, 1.2f}, 0.2f)->SetEase(gui::EaseType::BackOut);
        }
    }
    std::weak_ptr<ElsGroupUI*> life = life_;
    const uint32_t gen = gen_;
    gui::GTween::DelayedCall(0.6f)->OnComplete([life, gen, x, y, slot] {
        auto p = life.lock();
        if (!p || !*p || (*p)->gen_ != gen || !(*p)->_Root) return;
        (*p)->_Root->TweenMove({x, y}, 1.0f)->SetEase(gui::EaseType::BackIn)->OnComplete([slot] {
            if (slot == 0) Msg::PlaySound("pt_提示");
        });
        (*p)->_Root->TweenScale({_SmaillSize, _SmaillSize}, 0.2f)->SetDelay(0.8f);
    });
    std::weak_ptr<gui::GObject> weakLight = light;
    // No gen_ check here: the light and the parked cells must go even if the piece has been
    // replaced meanwhile.
    gui::GTween::DelayedCall(1.7f)->OnComplete([life, weakLight] {
        if (auto l = weakLight.lock()) l->Dispose();
        auto p = life.lock();
        if (p && *p) (*p)->ReleaseParked();
    });
}

void ElsGroupUI::SetGray(bool gray) {
    for (ElsUnitUI* u : _ContentUnits)
        if (u) u->_Gray(gray);
}

void ElsGroupUI::Reset() {
    ++gen_;
    // The preview goes off the board before it is forgotten, as nothing here could withdraw it
    // afterwards.
    if (_Panel && _Preview.Confirmed()) _Panel->_Model.Withdraw(_Preview);
    _Preview = ElsPreview{};
    _MinDisUnit.reset();
    for (ElsUnitUI* u : _ContentUnits) PoolsMgr::Reset(u);
    _ContentUnits.clear();
    _Release = true;
    _Piece = nullptr;
    _OnTouch = TouchState::IDLE;
}

// Parks the cells instead of giving them back to the pool at once. Emptying _ContentUnits keeps a
// following Refash() or Reset() from returning them too early; the last timer of ShowGroup() or
// the destructor releases them.
void ElsGroupUI::ReadyReset() {
    for (ElsUnitUI* u : _ContentUnits) {
        if (!u) continue;
        u->ResetToParent();
        _NeedDestroy.push_back(u);
    }
    _ContentUnits.clear();
}

void ElsGroupUI::ReleaseParked() {
    // Parked cells go back only while their button still lives; a closed
    // window's cells are not handed out again.
    for (ElsUnitUI* u : _NeedDestroy)
        if (u && u->box && !u->box->isDisposed()) PoolsMgr::Reset(u);
    _NeedDestroy.clear();
}
