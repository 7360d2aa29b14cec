/*
 * Keeps what the free-coins window needs between calls: the children it looked up, its particle
 * nodes and a shared self-pointer that tells delayed callbacks whether the window still exists.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace engine { class ParticleNode; }
namespace gui {
class GButton;
class GObject;
}  // namespace gui

// Offered after the shop: watch a video for 100 free coins.
class FreeCoinsWnd : public UIBase {
public:
    FreeCoinsWnd();
    ~FreeCoinsWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "FreeCoinsWnd"; }
    bool _UIBatching() const override { return false; }

    std::shared_ptr<gui::GButton> _LookAdsBtn;
    std::shared_ptr<gui::GObject> _DescLab;

    void ChangeLge() override;

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    void OnVideo(bool watched);
    void ShowEffects();
    void DropEffects();
    // A slot stays null without a particle world or its graph.
    std::unique_ptr<engine::ParticleNode> effects_[2];
    // Callbacks may hold this only weakly.
    std::shared_ptr<FreeCoinsWnd*> life_;
};
