/*
 * Fills a tip's title and either plays its "show" transition or sets it visible, tolerating a
 * missing component or transition.
 */
#include "framework/effects/TipsLabel.h"

#include "engine/Log.h"
#include "framework/ui/GObjectExtension.h"
#include "gui/GComponent.h"
#include "gui/Transition.h"

TipsLabel::TipsLabel(const std::shared_ptr<gui::GComponent>& com) : _Com(com) {
    if (!_Com) {
        engine::Log::Error("TipsLabel: no tip component");
        return;
    }
    _Show = _Com->GetTransition("show");
    _Title = _Com->GetChild("title");
}

void TipsLabel::SetTip(const std::string& txt) {
    _MText(_Title, txt);
    if (_Show) _Show->Play();
}

void TipsLabel::SetTip(const std::string& txt, bool isLong, const std::vector<std::string>* strs) {
    if (strs) MTextFormat(_Title, txt, *strs);
    else _MText(_Title, txt);
    if (isLong) {
        if (_Com) _Com->SetAlpha(1);
    } else if (_Show) {
        _Show->Play();
    }
    // Comes last so that it overrides both branches above: a transition just started is stopped
    // and an alpha of 1 is taken back.
    if (txt.empty()) {
        if (_Show) _Show->Stop();
        if (_Com) _Com->SetAlpha(0);
    }
}
