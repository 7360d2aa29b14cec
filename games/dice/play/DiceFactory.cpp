/*
 * Handles the waiting piece: dragging it out, turning a pair and swapping it for another. Touches
 * on "_Blank" lead to OnDragStart, which hides the piece and hands it to DiceDragMgr, or to
 * OnClickRotate, which turns it in the game. FreeShuffle and SetTool share ThrowAway, which starts
 * the effect at once and changes the game half a second later. The piece itself belongs to
 * DiceGame and is read from there each time; _CurMgr shows it.
 */
#include "games/dice/play/DiceFactory.h"

#include <string>

#include "framework/bus/Msg.h"
#include "games/dice/model/DiceGame.h"
#include "games/dice/play/DiceCur.h"
#include "games/dice/play/DiceDragMgr.h"
#include "games/dice/play/DiceGuide.h"
#include "games/dice/play/DiceStore.h"
#include "games/dice/play/GameCenter.h"
#include "games/dice/play/GlobalData.h"
#include "games/dice/play/StaticTool.h"
#include "games/dice/views/UIGameTool.h"
#include "games/dice/views/UIShuffle.h"
#include "games/dice/windows/DiceMain.h"
#include "gui/EventContext.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/Transition.h"
#include "gui/UIConfig.h"

namespace Dice {

DiceFactory::DiceFactory(DiceMain& main, const std::shared_ptr<gui::GComponent>& wnd) : main_(main) {
    auto r = wnd->GetChild("_Rotate");
    _FactoryCom = r ? r->asCom() : nullptr;
    if (auto s = wnd->GetChild("_ShuaXin")) _Shuffle = s->asButton();
    // Made before the null check, so _CurMgr exists even without "_Rotate"; the methods below use
    // it unchecked.
    _CurMgr = std::make_unique<DiceCur>(_FactoryCom);
    if (!_FactoryCom) return;
    _Effect = _FactoryCom->GetChild("_Zero");
    // A chosen tool's icon flies here.
    if (_Effect) {
        auto z = _Effect->LocalToGlobal({_Effect->width() / 2, _Effect->height() / 2});
        UIGameTool::_Target = {z.x, z.y};
    }
    _StartTran = _FactoryCom->GetTransition("t1");
    _GridA = _FactoryCom->GetChild("_SingleA");
    _DoubleRoot = _CurMgr->_DoubleRoot;
    _UIDouble = _CurMgr->_UIDouble;
    if (_UIDouble) {
        _GridB = _UIDouble->GetChild("_DiceA");
        _GridC = _UIDouble->GetChild("_DiceB");
        _ResetTran = _UIDouble->GetTransition("reset");
        // "t0" to "t3" are indexed by the piece's type, which is how OnClickRotate picks one.
        for (int i = 0; i < 4; ++i) _Trans[static_cast<size_t>(i)] = _UIDouble->GetTransition("t" + std::to_string(i));
    }
    // This is a toolkit-wide setting, not one of this component. It matters here because the same
    // object takes both taps and drags, and the distance moved tells them apart.
    gui::UIConfig::clickDragSensitivity = 8;
    if (auto blank = _FactoryCom->GetChild("_Blank")) {
        blank->SetDraggable(true);
        blank->onDragStart().Add([this](gui::EventContext* ctx) { OnDragStart(ctx); });
        blank->onClick().Add([this] { OnClickRotate(); });
    }
    // The shuffle shop comes with the side windows; until then the button does nothing.
    if (_Shuffle) _Shuffle->onClick().Add([] {});
}

// Defined here because the header only declares DiceCur, and unique_ptr needs the full type to
// delete it.
DiceFactory::~DiceFactory() = default;

void DiceFactory::OnDragStart(gui::EventContext* ctx) {
    // Stops the toolkit from dragging "_Blank" itself, which only catches the touch; the agent of
    // DiceDragMgr moves instead.
    ctx->PreventDefault();
    DiceGame* game = GameCenter::_Game;
    if (!game || DiceDragMgr::inst().dragging()) return;
    if (!GlobalData::_CanTouch()) {
        // Held while a turn plays out: the piece says so instead of doing nothing.
        if (GlobalData::_Start) Refuse();
        return;
    }
    const bool guideA = StaticTool::_IsGuideA();
    const DiceInfo& piece = game->_Current(guideA);
    // The first tutorial's third piece must be turned before it goes.
    if (guideA && game->_Factory._Index == 3 && !piece.single && piece.type == 0) {
        Refuse();
        return;
    }
    if (main_._Guide) main_._Guide->DragStarted();
    // The waiting piece stays hidden during the drag; a refused drop shows it again through
    // SetData(true) in DiceDragDrop::FlyBack.
    _CurMgr->Hide();
    // The piece rides above the finger so the player sees where it lands.
    Vector2 at{ctx->position.x, ctx->position.y - 150};
    // With the finger at y = 900 the piece starts centred at y = 750.
    DiceDragMgr::inst().StartDrag(_FactoryCom, piece, at, ctx->touchId);
}

void DiceFactory::OnClickRotate() {
    DiceGame* game = GameCenter::_Game;
    if (!game || !GlobalData::_CanTouch()) return;
    const bool guideA = StaticTool::_IsGuideA();
    // A reference, not a copy: SetStatus() below has to change the game's own piece.
    DiceInfo& piece = game->_Current(guideA);
    if (piece.single) return;
    // The counterpart of the test in OnDragStart: in the first tutorial the only turn allowed is
    // that of the third piece while its type is 0, and that piece cannot be dragged before it.
    if (guideA && !(game->_Factory._Index == 3 && piece.type == 0)) {
        Refuse();
        return;
    }
    GlobalData::HoldOn(0.2f);
    Msg::PlaySound("骰子-旋转");
    if (_UIDouble && _GridB && _GridC) {
        // The last child is drawn on top, so types 2 and 0 raise one die over the other before the
        // animation; other types keep the order they have.
        if (piece.type == 2) _UIDouble->SetChildIndex(_GridB, _UIDouble->numChildren() - 1);
        if (piece.type == 0) _UIDouble->SetChildIndex(_GridC, _UIDouble->numChildren() - 1);
    }
    // Chosen by the type the piece has before SetStatus(), so this must stay above that call.
    if (auto& t = _Trans[static_cast<size_t>(piece.type % 4)]) t->Play();
    piece.SetStatus();
    _CurMgr->SetData(true);
    if (main_._Guide) main_._Guide->Refresh();
}

void DiceFactory::Refuse() {
    // The piece shakes in place with the fly-back sound, and the hand shows the way.
    Msg::PlaySound("骰子-骰子放回原点");
    if (_FactoryCom) {
        auto piece = _FactoryCom;
        // A shake already running is left alone. Starting another would take a position in
        // mid-shake as the place to return to.
        if (!gui::GTween::IsTweening(piece)) {
            const gui::Vec2 at{piece->x(), piece->y()};
            gui::GTween::Shake(at, 12, 0.35f)->SetTarget(piece, gui::TweenPropType::XY);
        }
    }
    if (main_._Guide) main_._Guide->Refused();
}

void DiceFactory::ThrowAway(const char* sound, int32_t tool) {
    DiceGame* game = GameCenter::_Game;
    if (!game) return;
    const DiceInfo piece = game->_Current(StaticTool::_IsGuideA());
    _CurMgr->Hide();
    if (auto* s = UIShuffle::Get(piece)) {
        Vector2 at{};
        if (_Effect) {
            auto p = _Effect->LocalToGlobal({_Effect->width() / 2, _Effect->height() / 2});
            at = {p.x, p.y};
        }
        s->Tween(at.x, at.y, nullptr);
    }
    Msg::PlaySound(sound);
    // The game is fetched again when the delay ends, since it may be gone by then. The new state
    // is saved before the window is refreshed.
    GameCenter::Later(0.5f, [this, tool] {
        DiceGame* g = GameCenter::_Game;
        if (!g) return;
        if (tool > 0)
            g->SetTool(tool);
        else
            g->Discard();
        DiceStore::SaveInts(*g);
        main_.Reftesh();
    });
}

// Tool 0 makes ThrowAway discard the piece and bring no tool.
void DiceFactory::FreeShuffle() { ThrowAway("刷新", 0); }

void DiceFactory::SetTool(int32_t tool) {
    // Kept from the moment it is chosen, so leaving during the hand-over loses nothing.
    if (DiceGame* g = GameCenter::_Game; g && tool >= 1 && tool <= 3) {
        // Recorded half a second before ThrowAway gives the tool to the game, and only for tools 1
        // to 3.
        g->_Data._PendingTool = tool;
        DiceStore::SaveInts(*g);
    }
    ThrowAway("骰子-刷新", tool);
}

}  // namespace Dice
