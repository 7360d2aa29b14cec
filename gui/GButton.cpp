/*
 * Keeps a button's selected and pressed flags and shows them as a page of its "button" controller.
 * Setters change a flag and then call UpdateState, which picks the page. SetSelected also drives
 * the related controller but raises no event; HandleClick is what reports Changed, after the new
 * state is in place.
 */
#include "gui/GButton.h"

#include "gui/Controller.h"
#include "gui/GRoot.h"

namespace gui {

GButton::GButton() { opaque_ = true; }

void GButton::SetSelected(bool s) {
    if (disposed_ || mode_ == ButtonMode::Common || s == selected_) return;
    selected_ = s;
    UpdateState();
    // Only selecting moves the related controller; deselecting leaves its page alone.
    if (selected_) {
        if (auto c = related_.lock()) {
            int i = c->GetPageIndex(relatedPage_);
            if (i >= 0) c->SetSelectedIndex(i);
        }
    }
}

void GButton::SetRelatedController(const std::shared_ptr<Controller>& c, const std::string& page) {
    related_ = c;
    relatedPage_ = page;
}

void GButton::SetPressed(bool p) {
    if (disposed_ || pressed_ == p) return;
    pressed_ = p;
    UpdateState();
}

void GButton::UpdateState() {
    // Looked up again on each update until found.
    if (!stateController_) stateController_ = GetController("button");
    auto& c = stateController_;
    if (!c) return;
    // Selects the first page that exists, or leaves the page as it is. A selected, unpressed
    // button with only "up" and "down" pages ends on "down".
    auto pick = [&](std::initializer_list<const char*> names) {
        for (const char* n : names) {
            int i = c->GetPageIndex(n);
            if (i >= 0) {
                c->SetSelectedIndex(i);
                return;
            }
        }
    };
    if (grayed_ && c->HasPage("disabled")) {
        pick({selected_ ? "selectedDisabled" : "disabled", "disabled"});
    } else if (selected_) {
        pick({pressed_ ? "selectedDown" : "selectedUp", "selected", "down"});
    } else {
        pick({pressed_ ? "down" : "up", "up"});
    }
}

void GButton::HandleClick() {
    if (disposed_) return;
    if (!sound.empty()) GRoot::PlayOneShotSound(sound, soundVolumeScale);
    if (!changeStateOnClick) return;
    if (mode_ == ButtonMode::Check) {
        SetSelected(!selected_);
        EventContext ctx;
        ctx.type = EventType::Changed;
        ctx.sender = ctx.initiator = this;
        onChanged_.Call(&ctx);
    } else if (mode_ == ButtonMode::Radio && !selected_) {
        SetSelected(true);
        EventContext ctx;
        ctx.type = EventType::Changed;
        ctx.sender = ctx.initiator = this;
        onChanged_.Call(&ctx);
    }
}

void GButton::OnChildAdded(const GObjectPtr&) {}

void GButton::HandleGrayedChanged() { UpdateState(); }

void GButton::Dispose() {
    if (disposed_) return;
    onChanged_.Clear();
    stateController_ = nullptr;
    GComponent::Dispose();
}

}  // namespace gui
