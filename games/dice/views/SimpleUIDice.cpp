/*
 * Shows a single die face on the UI root from a pooled component. Get rebuilds a component of
 * another generation, then SetValue attaches it, sets the icon and shows it; Reset hides it for
 * the next use. No timer here returns it to the pool.
 */
#include "games/dice/views/SimpleUIDice.h"

#include "engine/Log.h"
#include "framework/pools/PoolsMgr.h"
#include "games/dice/play/DiceDataMgr.h"
#include "games/dice/views/DiceIcon.h"
#include "gui/GComponent.h"
#include "gui/GRoot.h"
#include "gui/UIPackage.h"

SimpleUIDice::SimpleUIDice() { Build(); }

SimpleUIDice::~SimpleUIDice() {
    if (_Com) _Com->Dispose();
}

void SimpleUIDice::Build() {
    if (_Com) _Com->Dispose();
    gen_ = Dice::DiceDataMgr::_Generation;
    auto o = gui::UIPackage::CreateObject("Game", "UIDice");
    _Com = o ? o->asCom() : nullptr;
    if (!_Com) {
        engine::Log::Error("SimpleUIDice: component \"UIDice\" of package \"Game\" is missing");
        // An empty component keeps _Com non-null, so SetValue and Reset can use it unchecked.
        _Com = std::make_shared<gui::GComponent>();
    }
    _Com->SetTouchable(false);
    _Com->SetVisible(false);
}

SimpleUIDice* SimpleUIDice::Get(int32_t value) {
    auto* d = static_cast<SimpleUIDice*>(PoolsMgr::Get(PoolType::SimpleUIDice));
    if (!d) return nullptr;
    if (d->gen_ != Dice::DiceDataMgr::_Generation) d->Build();
    d->SetValue(value);
    return d;
}

void SimpleUIDice::SetValue(int32_t value) {
    if (auto* root = gui::GRoot::inst()) root->AddChild(_Com);
    Dice::DiceIcon::SetDiceIcon(_Com, value);
    _Com->SetVisible(true);
}

void SimpleUIDice::Reset() {
    _Com->SetScale(1, 1);
    _Com->SetVisible(false);
}

void SimpleUIDice::Dispose() { _Com->Dispose(); }
