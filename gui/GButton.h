#pragma once
#include "gui/GComponent.h"

namespace gui {

enum class ButtonMode : int { Common = 0, Check = 1, Radio = 2 };

// A component that listens for clicks by default. Its "title" and "icon"
// children show title and icon; its controller "button" (pages "up", "down",
// "selectedUp"/"selected", "disabled") follows the state. Without that
// controller a pressed button draws slightly smaller.
class GButton : public GComponent {
public:
    GButton();
    const char* typeName() const override { return "button"; }
    ButtonMode mode() const { return mode_; }
    void SetMode(ButtonMode m) { if (!disposed_) mode_ = m; }
    std::string title() const { return GComponent::text(); }
    void SetTitle(const std::string& t) { GComponent::SetText(t); }
    std::string selectedTitle;
    bool selected() const { return selected_; }
    void SetSelected(bool s);
    // A radio or check button sets this controller's page when selected.
    void SetRelatedController(const std::shared_ptr<class Controller>& c, const std::string& page);
    bool changeStateOnClick = true;
    // A one-shot sound played on every click; empty: none.
    std::string sound;
    float soundVolumeScale = 1;
    bool listensClick() const override { return true; }
    EventListener& onChanged() { return onChanged_; }

    // The root presses and releases buttons as the pointer goes down and up.
    void SetPressed(bool p);
    bool pressed() const { return pressed_; }
    float downScale() const { return pressed_ && !stateController_ ? downEffectScale : 1.f; }
    float downEffectScale = 0.94f;
    // Runs the button's own click handling (toggle, sound) before the listeners.
    void HandleClick();
    void Dispose() override;

protected:
    void OnChildAdded(const GObjectPtr&) override;
    void HandleGrayedChanged() override;

private:
    void UpdateState();
    ButtonMode mode_ = ButtonMode::Common;
    bool selected_ = false;
    bool pressed_ = false;
    std::shared_ptr<class Controller> stateController_;
    std::weak_ptr<class Controller> related_;
    std::string relatedPage_;
    EventListener onChanged_;
};

}  // namespace gui
