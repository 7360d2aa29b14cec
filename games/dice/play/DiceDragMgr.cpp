/*
 * Moves one shared agent with the pointer and turns its release into a drop event or an error
 * message. StartDrag gets the agent from Make, lays the piece out on it, adds it to the root and
 * starts the toolkit's drag; the end of that drag comes back through OnDragEnd. Until then the
 * slot centres can be read to find the cells under the piece.
 */
#include "games/dice/play/DiceDragMgr.h"

#include <climits>

#include "framework/bus/Msg.h"
#include "games/dice/play/DiceDataMgr.h"
#include "games/dice/views/UIDiceInfo.h"
#include "gui/Controller.h"
#include "gui/EventContext.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/UIPackage.h"

DiceDragMgr& DiceDragMgr::inst() {
    static DiceDragMgr m;
    return m;
}

void DiceDragMgr::Make() {
    // The agent is reused between drags until it is disposed or the window is built anew.
    if (_agent && !_agent->isDisposed() && gen_ == Dice::DiceDataMgr::_Generation) return;
    if (_agent) _agent->Dispose();
    gen_ = Dice::DiceDataMgr::_Generation;
    auto o = gui::UIPackage::CreateObject("Game", "_DragCom");
    // Without the packaged component a bare one is used; a slot it lacks makes CentreOf return
    // zero.
    _agent = o ? o->asCom() : std::make_shared<gui::GComponent>();
    _agent->SetName("DragDropAgent");
    _agent->SetTouchable(false);
    _agent->SetDraggable(true);
    _agent->SetSortingOrder(INT_MAX);
    _DiceA = _agent->GetChild("_DiceA");
    _DiceB = _agent->GetChild("_DiceB");
    _Blank = _agent->GetChild("_Blank");
    _Control = _agent->GetController("type");
    _agent->onDragEnd().Add([this](gui::EventContext* ctx) { OnDragEnd({ctx->position.x, ctx->position.y}); });
}

void DiceDragMgr::StartDrag(const std::shared_ptr<gui::GObject>& source, const DiceInfo& info, Vector2 at,
                            int touchId) {
    if (dragging_) return;
    Make();
    _source = source;
    UIDiceInfo::Layout(_agent, info);
    if (auto* root = gui::GRoot::inst()) root->AddChild(_agent);
    _agent->SetScale(1, 1);
    _agent->SetXY(at.x, at.y);
    _agent->SetVisible(true);
    dragging_ = true;
    _agent->StartDrag(touchId);
}

static Vector2 CentreOf(const std::shared_ptr<gui::GObject>& o) {
    if (!o) return {};
    auto p = o->LocalToGlobal({o->width() / 2, o->height() / 2});
    return {p.x, p.y};
}

Vector2 DiceDragMgr::Center() const { return CentreOf(_agent); }
Vector2 DiceDragMgr::SlotA() const { return CentreOf(_DiceA); }
Vector2 DiceDragMgr::SlotB() const { return CentreOf(_DiceB); }

void DiceDragMgr::Cancel() {
    if (!dragging_) return;
    // Cleared before StopDrag(), so a drag end raised by that call is ignored by OnDragEnd and
    // causes no drop.
    dragging_ = false;
    if (_agent) {
        _agent->StopDrag();
        _agent->RemoveFromParent();
    }
}

void DiceDragMgr::OnDragEnd(Vector2 at) {
    if (!dragging_) return;
    // The slots are read by the drop, so the agent keeps its place until then.
    auto* root = gui::GRoot::inst();
    auto target = root ? root->FindDropTarget({at.x, at.y}) : nullptr;
    if (target) {
        gui::EventContext ctx;
        ctx.initiator = target.get();
        ctx.position = {at.x, at.y};
        target->DispatchEvent(gui::EventType::Drop, ctx);
    } else {
        Msg::Send(MsgID::DiceDropError);
    }
    // Cleared only after the handlers have run: during the drop dragging() is still true, and a
    // StartDrag from a handler is ignored.
    dragging_ = false;
    _agent->RemoveFromParent();
}
