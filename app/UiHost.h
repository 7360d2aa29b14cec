#pragma once
#include <memory>

#include "engine/Component.h"

namespace gui { class GRoot; }

namespace app {

// Owns the UI toolkit's root for one engine run: attaches it to the frame
// (input, tweens, drawing), fixes the content scale and the default font, and
// installs the particle world above the UI. Lives on "main", so the toolkit
// lets go of its textures before the host destroys the renderer.
class UiHost : public engine::Component {
public:
    void Awake() override;
    ~UiHost() override;

private:
    std::shared_ptr<gui::GRoot> root_;
};

}  // namespace app
