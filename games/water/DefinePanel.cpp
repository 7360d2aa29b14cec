/*
 * Fits the bottles of a board around the centre marker, keeps a pooled view for each and turns
 * taps into lifts, drops and pours. CheckScale fills the layout arrays and the shared theme sizes,
 * and InitDefine then builds or refreshes the views from them. A tap goes from OnClick through
 * TapAt and Nearest to a bottle view, which plays the pour and calls back Sync2Data at its start
 * and SetWin once it stands in place again. The selected bottle and the guide index decide what a
 * tap means.
 */
#include "games/water/DefinePanel.h"

#include <limits>

#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/effects/Finger.h"
#include "framework/pools/PoolsMgr.h"
#include "games/water/DefineUI.h"
#include "games/water/GameWnd.h"
#include "games/water/WaterUI.h"
#include "games/water/model/BottleThemeData.h"
#include "games/water/model/GameParams.h"
#include "games/water/model/WaterLayout.h"
#include "gui/EventContext.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"

namespace WaterSort {

DefinePanel::DefinePanel(GameWnd* wnd, const std::shared_ptr<gui::GComponent>& com)
    : _GameWnd(wnd), life_(std::make_shared<int>(0)) {
    if (!com) return;
    if (auto r = com->GetChild("root")) _Root = r->asCom();
    _Center = com->GetChild("center");
    if (!_Root || !_Center) {
        engine::Log::Error("water sort: the game window lacks \"root\" or \"center\"");
        return;
    }
    // The listener holds a raw this, so it also carries a weak token: life_ dies with the panel,
    // and a later click finds it expired and does nothing.
    std::weak_ptr<int> life = life_;
    _Root->onClick().Add([this, life](gui::EventContext* ctx) {
        if (!life.expired()) OnClick(ctx);
    });
}

DefinePanel::~DefinePanel() { Reset(); }

// Reads the theme sizes after their Reset and writes the fitted ones back to the same statics.
// DefineUI::RefashTheme scales a bottle by _RealSize, so this has to run before InitDefine.
void DefinePanel::CheckScale(const BottleGroup& board) {
    BottleThemeData::Reset(GameParams::_CurLv);
    WaterLayout::Input in;
    in.realSize = BottleThemeData::_RealSize;
    in.offSet = BottleThemeData::_OffSet;
    in.rootW = gui::GRoot::inst() ? gui::GRoot::inst()->width() : 720;
    in.centerH = _Center ? _Center->height() : 0;
    in.centerPos = _Center ? Vector2{_Center->x(), _Center->y()} : Vector2{360, 640};
    in.centerPivotY = _Center ? _Center->pivotY() : 0.5f;
    in.count = board._Count();
    in.column = board._Column;
    in.rows = board._Row();
    auto r = WaterLayout::Compute(in);
    GameParams::_ScaleSize = r.scale;
    BottleThemeData::_RealSize = r.realSize;
    BottleThemeData::_OffSet = r.offSet;
    _CenterPos = r.centerPos;
    cells_.clear();
    tileX_.clear();
    tileY_.clear();
    screen_.clear();
    for (const auto& c : r.cells) {
        cells_.push_back(c.pos);
        tileX_.push_back(c.tileX);
        tileY_.push_back(c.tileY);
        screen_.push_back(static_cast<int32_t>(c.screen));
    }
}

void DefinePanel::InitDefine(const BottleGroup& board, bool fadeNew) {
    if (!_Root) return;
    for (size_t i = 0; i < board._Bottles.size() && i < cells_.size(); ++i) {
        const auto screen = static_cast<ScreenPos>(screen_[i]);
        // An existing view is refreshed in place: with 5 views and a board of 7, indices 0 to 4
        // are reused and 5 and 6 come from the pool. With fadeNew just the added ones fade in.
        if (i < _Defines.size()) {
            _Defines[i]->RefashTheme(_Root, cells_[i], tileX_[i], tileY_[i], board._Bottles[i]._Waters, screen);
            continue;
        }
        DefineUI* d = DefineUI::Get(this, _Root, cells_[i], tileX_[i], tileY_[i], board._Bottles[i]._Waters, screen);
        if (!d) continue;
        if (d->_Box) d->_Box->SetName("bottle" + std::to_string(i));
        _Defines.push_back(d);
        if (fadeNew && d->_Box) {
            d->_Box->SetAlpha(0);
            d->_Box->TweenFade(1, 0.5f)->SetDelay(0.3f);
        }
    }
}

void DefinePanel::Sync2UI(const BottleGroup& board) {
    CheckScale(board);
    InitDefine(board, false);
}

void DefinePanel::RefashTheme(const BottleGroup& board) {
    _Select = nullptr;
    CheckScale(board);
    InitDefine(board, true);
}

void DefinePanel::RefashData(const BottleGroup& board) {
    for (size_t i = 0; i < board._Bottles.size() && i < _Defines.size(); ++i) _Defines[i]->RefashData(board._Bottles[i]);
}

void DefinePanel::OnUpdate(int32_t tick) {
    for (auto* d : _Defines) d->OnUpdate(tick);
}

void DefinePanel::Reset() {
    // Leaving mid-pour: the shared pouring sound must not run on.
    bool streaming = false;
    // Looked up before the bottles go back to the pool, because DefineUI::Reset clears _DrawLine.
    for (auto* d : _Defines) streaming = streaming || d->_DrawLine;
    if (streaming) Msg::Send(MsgID::StopLoopSound);
    for (auto* d : _Defines) PoolsMgr::Reset(d);
    _Defines.clear();
    _Select = nullptr;
    _GuideIndex = -1;
}

// Nonzero covers both sides: -1 for a bottle that pours or returns, a positive count for one that
// receives.
bool DefinePanel::_HavePoureding() const {
    for (auto* d : _Defines)
        if (d->_Poureding != 0) return true;
    return false;
}

// Called by a bottle that settles after a pour. While another one is still busy nothing happens,
// so the last to settle reaches the window.
void DefinePanel::SetWin() {
    if (_HavePoureding() || !_GameWnd) return;
    _GameWnd->SetWin();
}

// Runs at the start of a pour, so the window gets the result before the animation ends.
void DefinePanel::Sync2Data() {
    if (!_GameWnd) return;
    std::vector<Bottle::Units> views;
    views.reserve(_Defines.size());
    for (auto* d : _Defines) views.push_back(d->RealColors());
    _GameWnd->SyncBoard(views);
}

DefineUI* DefinePanel::Nearest(Vector2 p) const {
    // During a guide step a tap counts as one on the guided bottle, wherever it lands.
    if (_GuideIndex >= 0) return static_cast<size_t>(_GuideIndex) < _Defines.size() ? _Defines[static_cast<size_t>(_GuideIndex)] : nullptr;
    DefineUI* best = nullptr;
    float bestD = 100000000.0f;
    for (auto* d : _Defines) {
        // A bottle on its way is passed over, but one that receives water stays eligible, so a
        // second pour can join the first.
        if (d->_Poureding == -1) continue;
        const Vector2 t = d->_TouchXY();
        const float dist = std::sqrt((t.x - p.x) * (t.x - p.x) + (t.y - p.y) * (t.y - p.y));
        if (dist < bestD) {
            bestD = dist;
            best = d;
        }
    }
    return best;
}

void DefinePanel::OnClick(gui::EventContext* ctx) {
    if (!ctx || !_Root) return;
    if (_GameWnd && _GameWnd->IsWin()) return;
    ctx->StopPropagation();
    const gui::Vec2 local = _Root->GlobalToLocal(ctx->position);
    TapAt({local.x, local.y});
}

void DefinePanel::TapAt(Vector2 local) {
    if (_GameWnd && _GameWnd->IsWin()) return;
    DefineUI* tapped = Nearest(local);
    if (!tapped) return;
    if (tapped == _Select) {
        tapped->DisSelect();
        _Select = nullptr;
        return;
    }
    if (_Select) {
        Finger::Stop();
        if (_GameWnd) _GameWnd->SetTips("", true, nullptr);
        if (_GuideIndex >= 0) {
            if (_GameWnd) _GameWnd->DisTouch();
            _GuideIndex = -1;
        }
        // Null after a legal pour; after an illegal one it may be the tapped bottle, which is then
        // lifted instead.
        _Select = _Select->Pour(tapped);
        return;
    }
    // A bottle that is still receiving cannot be lifted until its last pour ends.
    if (tapped->_Poureding != 0) return;
    _Select = tapped;
    tapped->Select();
    Msg::PlaySound("water-点击瓶子");
    if (_GameWnd) _GameWnd->NextGuide();
}

void DefinePanel::ArrowRemoved() { Msg::Send(MsgID::NextGuide1); }

// Ties taps to bottle i until a pour attempt or Reset clears _GuideIndex. An index out of range
// leaves the current step as it is.
void DefinePanel::OnWaterGuide1(int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= _Defines.size()) return;
    _GuideIndex = i;
    DefineUI* d = _Defines[static_cast<size_t>(i)];
    if (!_Root) return;
    const Vector2 t = d->_TouchXY();
    const gui::Vec2 g = _Root->LocalToGlobal({t.x, t.y});
    Finger::OnTouch(Vector2{g.x, g.y}, nullptr, 9999, 2);
}

// The arrow stays until a pour into this bottle has settled; the pouring bottle then removes it
// and calls ArrowRemoved.
void DefinePanel::OnWaterGuide2(int32_t i) {
    OnWaterGuide1(i);
    if (i >= 0 && static_cast<size_t>(i) < _Defines.size()) _Defines[static_cast<size_t>(i)]->ShowArrow(true);
}

void DefinePanel::ShowBigArrow() {
    if (!_Defines.empty()) _Defines[0]->ShowBigArrow(true);
}

void DefinePanel::TestPullBottle(int32_t dir, int32_t t) {
    for (auto* d : _Defines) d->Rotate(static_cast<float>(dir), static_cast<float>(t));
}

void DefinePanel::OnTestPourWaterEffect() {
    // Needs five bottles, as it plays on the top unit of index 4.
    if (_Defines.size() <= 4 || _Defines[4]->_Waters.empty()) return;
    _Defines[4]->_Waters[0]->PourWaterEffect(1);
}

void DefinePanel::OnTestNormalWaterEffect() {
    if (_Defines.size() <= 4 || _Defines[4]->_Waters.empty()) return;
    WaterUI* w = _Defines[4]->_Waters[0];
    w->NormalWaterEffect();
    if (!w->_ImgDesc) return;
    engine::Log::Error("water unit: alpha " + std::to_string(w->_ImgDesc->alpha()) + " size " +
                       std::to_string(w->_ImgDesc->width()) + "x" + std::to_string(w->_ImgDesc->height()) + " at " +
                       std::to_string(w->_ImgDesc->x()) + "," + std::to_string(w->_ImgDesc->y()) + " colour " +
                       w->_ImgDesc->color().ToHex());
}

}  // namespace WaterSort
