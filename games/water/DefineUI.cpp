/*
 * Shows one bottle and plays its moves: the lift, the drop back, the pour into another bottle and
 * the fill. RefashTheme builds the component for the current skin and places the unit views, index
 * 0 at the top. Pour changes the real colours at once and informs the panel, then tweens lead from
 * the carry to PourStream, PourEnd and the return. _Poureding is -1 while a bottle drops back or
 * pours, 0 at rest, and on a target the number of incoming pours. Callbacks check weak tokens,
 * since a pooled bottle can be handed back in mid-move.
 */
#include "games/water/DefineUI.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/effects/EndCaidai.h"
#include "framework/pools/PoolsMgr.h"
#include "games/water/DefinePanel.h"
#include "games/water/DrawLine.h"
#include "games/water/WaterUI.h"
#include "games/water/model/BottleColorManager.h"
#include "games/water/model/BottleThemeData.h"
#include "games/water/model/GameParams.h"
#include "gui/GComponent.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/Transition.h"
#include "gui/UIPackage.h"

namespace WaterSort {

namespace {
size_t Skin() {
    return static_cast<size_t>(std::clamp(BottleThemeData::_SelectBottleType, 0, BottleThemeData::kSkins - 1));
}
gui::Vec2 V(Vector2 v) { return {v.x, v.y}; }
Vector2 P(gui::Vec2 v) { return {v.x, v.y}; }
}  // namespace

DefineUI::DefineUI() = default;
DefineUI::~DefineUI() { KillTweens(); }

DefineUI* DefineUI::Get(DefinePanel* panel, const std::shared_ptr<gui::GComponent>& root, Vector2 pos, int32_t x,
                        int32_t y, const Bottle::Units& units, ScreenPos screen) {
    auto* d = dynamic_cast<DefineUI*>(PoolsMgr::Get(PoolType::DefineUI));
    if (!d) return nullptr;
    d->life_ = std::make_shared<int>(0);
    d->_Panel = panel;
    d->_Poureding = 0;
    d->_PullWaterNum = 0;
    d->_OffPivot = {};
    d->RefashTheme(root, pos, x, y, units, screen);
    return d;
}

float DefineUI::BoxScale() const { return _Box ? _Box->scaleX() : 1.0f; }

void DefineUI::RefashTheme(const std::shared_ptr<gui::GComponent>& root, Vector2 pos, int32_t x, int32_t y,
                           const Bottle::Units& units, ScreenPos screen) {
    _ScreenPos = screen;
    _TileX = x;
    _TileY = y;
    _PanelRoot = root;
    const int32_t skin = static_cast<int32_t>(Skin());
    // The component is rebuilt just when the skin changed or it is gone. A pooled bottle otherwise
    // keeps it, which is why Reset detaches _Box without disposing it.
    if (_BottleType != skin || !_Box || _Box->isDisposed()) {
        if (_Box) _Box->Dispose();
        // Their images went with the old component.
        _Waters.clear();
        auto obj = gui::UIPackage::CreateObject("WaterSort", "试管_" + std::to_string(skin));
        _Box = obj ? obj->asCom() : nullptr;
        if (!_Box) {
            engine::Log::Error("water sort: the package lacks the bottle \"试管_" + std::to_string(skin) + "\"");
            _BottleType = -1;
            return;
        }
        _Box->SetTouchable(false);
        _Box->SetPivot(0.5f, 0, true);
        auto child = [this](const char* n) { return _Box->GetChild(n); };
        auto r = child("root");
        _BoxRoot = r ? r->asCom() : nullptr;
        _Top = child("_Top");
        _BottomPoint = child("_BottomPoint");
        _BottomPoint2 = child("_BottomPoint2");
        _EndPoint1 = child("_EndPoint1");
        _EndPoint2 = child("_EndPoint2");
        if (!_BoxRoot || !_Top || !_BottomPoint || !_BottomPoint2 || !_EndPoint1 || !_EndPoint2)
            engine::Log::Error("water sort: bottle \"试管_" + std::to_string(skin) + "\" lacks a marker child");
        if (_EndPoint1 && _Box->width() > 0 && _Box->height() > 0) {
            // The lip marker replaces the table's default with its own place as a fraction of the
            // box: x 22 in a width of 100 gives 0.22.
            _OffSetX[Skin()] = _EndPoint1->x() / _Box->width();
            _OffSetY[Skin()] = _EndPoint1->y() / _Box->height();
        }
        _BottleType = skin;
    }
    KillTweens();
    _Box->SetRotation(0);
    _Box->SetPivot(0.5f, 0, true);
    _OffPivot = {};
    const float s = _Box->width() > 0 ? BottleThemeData::_RealSize.x / _Box->width() : 1.0f;
    _Box->SetScale(s, s);
    _Box->SetXY(pos.x, pos.y);
    if (root && _Box->parent() != root) root->AddChild(_Box);
    _StartXY = pos;
    if (!_BoxRoot || !_Top || !_BottomPoint2) return;
    // A quarter of the span between the markers, rounded down: a span of 410 gives units of 102,
    // placed at the top marker plus 0, 102, 204 and 306. _WaterSp follows from it, here 0.204 per
    // millisecond.
    _WaterHeight = std::floor((_BottomPoint2->y() - _Top->y()) * 0.25f);
    _WaterSp = _WaterHeight / 500.0f;
    const float w = _Top->width();
    for (size_t i = 0; i < 4; ++i) _Pos[i] = {_BoxRoot->width() * 0.5f, _Top->y() + static_cast<float>(i) * _WaterHeight};
    if (_Waters.empty()) {
        for (size_t i = 0; i < 4; ++i) _Waters.push_back(WaterUI::Get(_BoxRoot, units[i], _Pos[i], _WaterHeight, w));
        _Waters.erase(std::remove(_Waters.begin(), _Waters.end(), nullptr), _Waters.end());
    } else {
        for (size_t i = 0; i < _Waters.size() && i < 4; ++i) _Waters[i]->Refash(units[i], _Pos[i], _WaterHeight);
    }
}

void DefineUI::RefashData(const Bottle& bottle) {
    for (size_t i = 0; i < _Waters.size() && i < 4; ++i) _Waters[i]->RefashData(bottle._Waters[i]);
}

void DefineUI::Track(const std::shared_ptr<gui::GTweener>& t) {
    if (!t) return;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& w) { return !w || w->killed(); }),
                  tweens_.end());
    tweens_.push_back(t);
}

void DefineUI::KillTweens() {
    // The list is emptied before the kills, so a callback that calls Track during a kill cannot
    // disturb the loop.
    auto list = std::move(tweens_);
    tweens_.clear();
    for (auto& t : list)
        if (t) t->Kill();
}

void DefineUI::Select() {
    if (!_Box) return;
    if (_PanelRoot) _PanelRoot->SetChildIndex(_Box, _PanelRoot->numChildren() - 1);
    Vector2 to{_StartXY.x + _OffPivot.x, _StartXY.y + _OffPivot.y - _WaterHeight * BoxScale()};
    Track(_Box->TweenMove(V(to), 0.2f));
    ShowBigArrow(false);
}

void DefineUI::DisSelect() {
    if (!_Box) return;
    // Marked as busy until it has landed: DefinePanel::Nearest passes it over, so it cannot be
    // tapped on the way down.
    _Poureding = -1;
    std::weak_ptr<int> life = life_;
    auto t = _Box->TweenMove(V({_StartXY.x + _OffPivot.x, _StartXY.y + _OffPivot.y}), 0.25f);
    t->OnComplete([this, life] {
        if (life.expired()) return;
        _Poureding = 0;
    });
    Track(t);
}

int32_t DefineUI::_Vacancy() const {
    int32_t v = 0;
    for (auto* w : _Waters)
        if (w->color_index == 0) ++v;
    return v;
}

// Slots count from the top. For shown colours {0, 3, 3, 5} this gives 1, TopWater 3,
// TopWaterSameNum 2 and _Vacancy 1; an empty bottle gives the size of _Waters.
int32_t DefineUI::TopWaterSlot() const {
    for (size_t i = 0; i < _Waters.size(); ++i)
        if (_Waters[i]->color_index != 0) return static_cast<int32_t>(i);
    return static_cast<int32_t>(_Waters.size());
}

int32_t DefineUI::TopWater() const {
    const int32_t slot = TopWaterSlot();
    return slot < static_cast<int32_t>(_Waters.size()) ? _Waters[static_cast<size_t>(slot)]->color_index : 0;
}

int32_t DefineUI::TopWaterSameNum() const {
    const int32_t c = TopWater();
    if (c == 0) return 0;
    int32_t n = 0;
    for (size_t i = static_cast<size_t>(TopWaterSlot()); i < _Waters.size(); ++i) {
        if (_Waters[i]->color_index != c) break;
        ++n;
    }
    return n;
}

Bottle::Units DefineUI::RealColors() const {
    Bottle::Units u{};
    for (size_t i = 0; i < _Waters.size() && i < 4; ++i) u[i] = _Waters[i]->_RealColor;
    return u;
}

Bottle::Units DefineUI::ShownColors() const {
    Bottle::Units u{};
    for (size_t i = 0; i < _Waters.size() && i < 4; ++i) u[i] = _Waters[i]->color_index;
    return u;
}

bool DefineUI::CanPour(const DefineUI* t) const {
    if (!t || t == this) return false;
    const int32_t c = TopWater(), top = t->TopWater();
    return c != 0 && t->_Vacancy() > 0 && (top == 0 || top == c);
}

// The sign picks the lip: with -1 the left one, so the body swings out to the right of the target,
// and with 1 the mirror case. Near a side this keeps the body towards the middle: Left onto Left
// gives -1, Right onto Right gives 1. Without such a case the bottle standing further right leans
// left.
int32_t DefineUI::GetDir(const DefineUI* t) const {
    if (_ScreenPos == ScreenPos::Left) {
        if (t->_ScreenPos == ScreenPos::Left ||
            (t->_TileY == _TileY && t->_TileX <= 1 && t->_ScreenPos != ScreenPos::Right))
            return -1;
    } else if (_ScreenPos == ScreenPos::Right) {
        if (t->_ScreenPos == ScreenPos::Right ||
            (t->_TileY == _TileY && t->_TileX + 1 == _TileX && t->_ScreenPos != ScreenPos::Left))
            return 1;
    }
    return _Box && t->_Box && _Box->x() > t->_Box->x() ? -1 : 1;
}

float DefineUI::GetRotateLv(int32_t filled) const {
    return _RotateLv[Skin()][static_cast<size_t>(std::clamp(filled, 0, 4))];
}

float DefineUI::ZoreHeight() const {
    // Unit heights are in the bottle's own (unscaled) measure.
    return std::floor(_ZoreHeight[Skin()]);
}

// The pivot is also the anchor of x and y, so a new pivot alone would make the box jump; adding
// _OffPivot cancels that. The caller must set _OffPivot first, and an unchanged pivot moves
// nothing.
void DefineUI::SetPourPivot(float px, float py) {
    if (!_Box) return;
    const bool changed = _Box->pivotX() != px || _Box->pivotY() != py;
    _Box->SetPivot(px, py, true);
    if (changed) _Box->SetXY(_Box->x() + _OffPivot.x, _Box->y() + _OffPivot.y);
}

void DefineUI::Rotate(float v, float time) {
    if (_Box) Track(_Box->TweenRotate(v, time));
}

DefineUI* DefineUI::Pour(DefineUI* t) {
    if (!t || !_Box || !t->_Box) return nullptr;
    const int32_t v = t->_Vacancy();
    const int32_t c = TopWater();
    const int32_t n = TopWaterSameNum();
    const int32_t slot = TopWaterSlot();
    const int32_t tTop = t->TopWater();
    // Refused with no water here, no room there or another colour on top. This bottle drops back,
    // and the target is lifted in its place if it holds water and is idle.
    if (c == 0 || v == 0 || (tTop != 0 && tTop != c)) {
        DisSelect();
        if (tTop != 0 && t->_Poureding == 0) {
            t->Select();
            return t;
        }
        return nullptr;
    }
    // The run of equal units or the free space, whichever is smaller: a run of 3 into 2 free units
    // moves 2 and leaves 1.
    const int32_t amount = std::min(n, v);
    t->_Poureding += 1;
    _Poureding = -1;
    if (_PanelRoot) {
        // The target is raised last, so the pouring bottle is drawn right below it and above the
        // rest.
        _PanelRoot->SetChildIndex(_Box, _PanelRoot->numChildren() - 1);
        _PanelRoot->SetChildIndex(t->_Box, _PanelRoot->numChildren() - 1);
    }
    _Dir = GetDir(t);
    // With ox 0.22, width 100, scale 1 and _Dir 1 the pivot becomes 0.78 and the shift is 28 to
    // the right.
    const float ox = _OffSetX[Skin()], oy = _OffSetY[Skin()];
    const float px = _Dir == -1 ? ox : 1 - ox;
    _PivotX = (0.5f - ox) * static_cast<float>(_Dir);
    const float s = BoxScale();
    // The pivot moves to the lip; the box is shifted by the same amount, so it does not jump.
    _OffPivot = {_PivotX * _Box->width() * s, oy * _Box->height() * s};
    SetPourPivot(px, oy);
    if (static_cast<size_t>(slot) < _Waters.size()) _Waters[static_cast<size_t>(slot)]->PourWaterEffect(_Dir);
    // The colours change now, before the animation, and Sync2Data passes the result on.
    // ResetRealColor leaves color_index alone, as PourStream still finds the units to drain by it.
    t->AddWater(c, amount);
    ResetRealColor(amount);
    if (_Panel) _Panel->Sync2Data();

    KillTweens();
    // The box's x and y now mean its lip, so this hangs the lip one unit height above the target's
    // top.
    const Vector2 to{t->_StartXY.x, t->_StartXY.y - _WaterHeight * s};
    std::weak_ptr<int> life = life_;
    std::weak_ptr<int> tlife = t->life_;
    auto move = _Box->TweenMove(V(to), 0.35f);
    move->OnComplete([this, t, life, tlife, c, amount, slot] {
        if (life.expired() || tlife.expired()) return;
        PourStream(t, c, amount, slot);
    });
    Track(move);
    // Tilts to the angle for the current fill. With skin 0, slot 1 and amount 2 the carry ends at
    // 69 degrees (3 units), and PourStream goes on to 81 (1 unit).
    Rotate(static_cast<float>(_Dir) * GetRotateLv(4 - slot), 0.35f);
    return nullptr;
}

void DefineUI::PourStream(DefineUI* t, int32_t c, int32_t amount, int32_t slot) {
    Msg::Send(MsgID::PlayLoopSound, std::string("water-倒水"));
    // Half a second per unit, the rate at which one stream fills the target.
    const float time = static_cast<float>(amount) * 0.5f;
    Rotate(static_cast<float>(_Dir) * GetRotateLv(4 - slot - amount), time);
    DrawingLine(t, c);
    // The units leave one after the other from the top, so the run stays in one piece.
    const float each = time / static_cast<float>(std::max(1, amount));
    int32_t drained = 0;
    for (auto* w : _Waters) {
        if (drained >= amount) break;
        if (w->color_index == 0) continue;
        w->CtrlWaterZore(ZoreHeight(), each, each * static_cast<float>(drained));
        ++drained;
    }
    std::weak_ptr<int> life = life_;
    std::weak_ptr<int> tlife = t->life_;
    auto wait = gui::GTween::DelayedCall(time);
    wait->SetTarget(static_cast<const void*>(this));
    wait->OnComplete([this, t, life, tlife] {
        if (life.expired() || tlife.expired()) return;
        PourEnd(t);
    });
    Track(wait);
}

void DefineUI::PourEnd(DefineUI* t) {
    // Counted down before DrawingLine, whose SetNormalWater does nothing while the target still
    // expects a pour; CheckOver at the end depends on it too.
    t->_Poureding -= 1;
    DrawingLine(t, 0);
    if (t->_Poureding <= 0) Msg::Send(MsgID::StopLoopSound);
    Rotate(0, 0.35f);
    std::weak_ptr<int> life = life_;
    std::weak_ptr<int> tlife = t->life_;
    auto back = _Box->TweenMove(V({_StartXY.x + _OffPivot.x, _StartXY.y + _OffPivot.y}), 0.35f);
    back->OnComplete([this, t, life, tlife] {
        if (life.expired()) return;
        const Vector2 off = _OffPivot;
        // The reverse shift brings the anchor back to the top middle without a jump; _OffPivot is
        // then zero for the next lift.
        _OffPivot = {-off.x, -off.y};
        SetPourPivot(0.5f, 0);
        _OffPivot = {};
        // Set before SetWin, which does nothing while a bottle is busy, this one included.
        _Poureding = 0;
        if (_Panel) _Panel->SetWin();
        if (!tlife.expired() && t->_Arrow) {
            t->ShowArrow(false);
            if (_Panel) _Panel->ArrowRemoved();
        }
    });
    Track(back);
    t->CheckOver();
}

// Fills from the bottom up: two units into {0, 0, 0, 5} take slots 2 and 1.
void DefineUI::AddWater(int32_t colour, int32_t num) {
    int32_t n = 0;
    for (size_t i = _Waters.size(); i-- > 0 && n < num;) {
        if (_Waters[i]->color_index != 0) continue;
        _Waters[i]->CtrlWaterFull(colour);
        ++n;
    }
}

void DefineUI::ResetRealColor(int32_t num) {
    int32_t n = 0;
    for (auto* w : _Waters) {
        if (n >= num) break;
        if (w->color_index == 0) continue;
        w->_RealColor = 0;
        ++n;
    }
}

// Works as a switch: an open line is closed and the colour ignored, otherwise a new line is
// opened. _PullWaterNum on the target counts the open streams and sets the speed in OnUpdate.
void DefineUI::DrawingLine(DefineUI* t, int32_t colour) {
    if (_DrawLine) {
        PoolsMgr::Reset(_DrawLine);
        _DrawLine = nullptr;
        t->_PullWaterNum = std::max(0, t->_PullWaterNum - 1);
        t->SetNormalWater();
        return;
    }
    auto lip = _Dir == 1 ? _EndPoint2 : _EndPoint1;
    if (!lip || !t->_BottomPoint || !_PanelRoot) return;
    const gui::Vec2 start = lip->LocalToGlobal({0, 0});
    const gui::Vec2 bottom = t->_BottomPoint->LocalToGlobal({0, 0});
    const gui::Vec2 a = _PanelRoot->GlobalToLocal(start);
    const gui::Vec2 b = _PanelRoot->GlobalToLocal({start.x, bottom.y});
    const BottleColor* row = BottleColorManager::GetSingleData(colour);
    const WaterColor wc = row ? row->GetColor() : WaterColor{};
    _DrawLine = DrawLine::Get(_PanelRoot, P(a), P(b), _LineWidth[Skin()] * 2.0f * BoxScale(),
                              gui::Color{wc.r, wc.g, wc.b, wc.a});
    t->_PullWaterNum += 1;
}

void DefineUI::SetNormalWater() {
    if (_Poureding != 0) return;
    for (size_t i = _Waters.size(); i-- > 0;) {
        if (_Waters[i]->_FullWater()) continue;
        _Waters[i]->NormalWaterEffect();
        _Waters[i]->ResetImgDesc();
    }
}

// Per call just the lowest unit that is not yet full rises, so the water climbs unit by unit. Two
// streams at 0.204 and a tick of 16 add 6.528.
void DefineUI::OnUpdate(int32_t tick) {
    if (_PullWaterNum <= 0) return;
    for (size_t i = _Waters.size(); i-- > 0;) {
        if (_Waters[i]->_FullWater()) continue;
        _Waters[i]->AddWater(_WaterSp * static_cast<float>(_PullWaterNum) * static_cast<float>(tick));
        break;
    }
}

// Celebrates four units of one shown colour, but not while the bottle is still receiving or on its
// way.
void DefineUI::CheckOver() {
    if (_Poureding != 0 || _Waters.size() < 4) return;
    const int32_t c = _Waters[0]->color_index;
    if (c == 0) return;
    for (auto* w : _Waters)
        if (w->color_index != c) return;
    if (_BottomPoint) {
        const gui::Vec2 g = _BottomPoint->LocalToGlobal({0, 0});
        EndCaidai::Get(Vector2{g.x, -g.y}, 1, 1);
    }
    Msg::Send(MsgID::SetVibrator, 15, 170);
    Msg::PlaySound("water-全满一杯");
}

// The middle of the bottle at its resting place, since _StartXY is its top middle; a lift does not
// shift where taps find it.
Vector2 DefineUI::_TouchXY() const {
    return {_StartXY.x, _StartXY.y + BottleThemeData::_BottleSize().y * 0.5f};
}

void DefineUI::ShowArrow(bool on) {
    if (!on) {
        if (_Arrow) _Arrow->Dispose();
        _Arrow = nullptr;
        return;
    }
    if (_Arrow || !_PanelRoot || !_Box) return;
    _Arrow = gui::UIPackage::CreateObject("WaterSort", "Arrow");
    if (!_Arrow) return;
    _Arrow->SetTouchable(false);
    _Arrow->SetPivot(0.5f, 1, true);
    _Arrow->SetXY(_StartXY.x, _StartXY.y - 8);
    _PanelRoot->AddChild(_Arrow);
    if (auto com = _Arrow->asCom())
        if (auto tr = com->GetTransition("bob")) tr->Play(-1, 0, nullptr);
}

void DefineUI::ShowBigArrow(bool on) {
    if (!on) {
        if (_BigArrow) _BigArrow->Dispose();
        _BigArrow = nullptr;
        return;
    }
    if (_BigArrow || !_PanelRoot || !_Box) return;
    _BigArrow = gui::UIPackage::CreateObject("WaterSort", "引导箭头");
    if (!_BigArrow) return;
    _BigArrow->SetTouchable(false);
    _BigArrow->SetPivot(0.5f, 1, true);
    _BigArrow->SetXY(_StartXY.x, _StartXY.y - 8);
    _PanelRoot->AddChild(_BigArrow);
    if (auto com = _BigArrow->asCom())
        if (auto tr = com->GetTransition("bob")) tr->Play(-1, 0, nullptr);
}

void DefineUI::Reset() {
    KillTweens();
    // From here on callbacks that hold this bottle's token find it expired, also those of another
    // bottle still pouring into it.
    life_.reset();
    if (_DrawLine) {
        PoolsMgr::Reset(_DrawLine);
        _DrawLine = nullptr;
    }
    ShowArrow(false);
    ShowBigArrow(false);
    for (auto* w : _Waters) PoolsMgr::Reset(w);
    _Waters.clear();
    _Poureding = 0;
    _PullWaterNum = 0;
    _OffPivot = {};
    _Panel = nullptr;
    if (_Box) {
        _Box->SetRotation(0);
        _Box->SetPivot(0.5f, 0, true);
        _Box->RemoveFromParent();
    }
    _PanelRoot = nullptr;
}

}  // namespace WaterSort
