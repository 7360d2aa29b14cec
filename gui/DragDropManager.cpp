/*
 * Runs one drag at a time with a single reused loader. StartDrag stores the source and its data,
 * then puts the loader under the root; the loader's drag-end event leads to OnDragEnd, which looks
 * for a target and sends it the drop. Whether the loader has a parent is what marks a drag as
 * running.
 */
#include "gui/DragDropManager.h"

#include "gui/GLoader.h"
#include "gui/GRoot.h"

namespace gui {

DragDropManager& DragDropManager::inst() {
    static DragDropManager m;
    return m;
}

std::shared_ptr<GLoader> DragDropManager::dragAgent() {
    // A disposed agent is replaced by a new one, which needs its settings and listener again.
    if (!agent_ || agent_->isDisposed()) {
        agent_ = std::make_shared<GLoader>();
        agent_->SetName("DragDropAgent");
        agent_->SetSize(100, 100);
        agent_->SetPivot(0.5f, 0.5f, true);
        agent_->SetFill(LoaderFillType::Scale);
        agent_->SetAlign(AlignType::Center);
        agent_->SetVerticalAlign(VertAlignType::Middle);
        agent_->SetTouchable(false);
        agent_->SetDraggable(true);
        agent_->SetRenderLayer(8);
        agent_->onDragEnd().Add([this](EventContext* c) { OnDragEnd(c); });
    }
    return agent_;
}

bool DragDropManager::dragging() const { return agent_ && agent_->parentRaw() != nullptr; }

void DragDropManager::StartDrag(const GObjectPtr& source, const std::string& icon, std::any sourceData, int touchId) {
    GRoot* root = GRoot::inst();
    // Tested before anything is stored, so a second start leaves the running drag's source and
    // data alone.
    if (!root || dragging()) return;
    auto a = dragAgent();
    source_ = source;
    data_ = std::move(sourceData);
    a->SetURL(icon);
    root->AddChild(a);
    Vec2 p = root->pointerPosition();
    a->SetXY(p.x, p.y);
    a->StartDrag(touchId);
}

void DragDropManager::Cancel() {
    if (!agent_) return;
    agent_->StopDrag();
    agent_->RemoveFromParent();
    data_.reset();
}

void DragDropManager::OnDragEnd(EventContext* ctx) {
    if (!agent_ || !agent_->parentRaw()) return;
    // Removed before the dispatch, so dragging() is already false in a Drop handler, which may
    // start another drag.
    agent_->RemoveFromParent();
    GRoot* root = GRoot::inst();
    // Taken out first, so the data is released even when no target is found.
    std::any data = std::move(data_);
    data_.reset();
    lastTarget_.reset();
    if (!root) return;
    GObjectPtr target = root->FindDropTarget(ctx->position);
    if (!target) return;
    lastTarget_ = target;
    EventContext drop;
    // Null if the source has been destroyed meanwhile.
    drop.initiator = source_.lock().get();
    drop.position = ctx->position;
    drop.dataAny = std::move(data);
    target->DispatchEvent(EventType::Drop, drop);
}

void DragDropManager::Reset() {
    if (agent_) {
        agent_->Dispose();
        agent_.reset();
    }
    data_.reset();
    source_.reset();
    lastTarget_.reset();
}

}  // namespace gui
