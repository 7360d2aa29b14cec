/*
 * Wraps one block cell of the interface so that it can be pooled and used again. Get takes a unit
 * from the pool, SetValue sizes it and puts it on a parent, and Reset takes it off again but keeps
 * the component for the next use. Component and controllers may be missing, so each use of them is
 * guarded and such a unit simply shows nothing.
 */
#include "games/dormant/BlockUnitZFX.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/pools/PoolsMgr.h"
#include "gui/Controller.h"
#include "gui/GComponent.h"
#include "gui/UIPackage.h"

BlockUnitZFX::BlockUnitZFX() {
    auto obj = gui::UIPackage::CreateObject("Game", "unitBlock");
    _Com = obj ? obj->asCom() : nullptr;
    if (!_Com) {
        engine::Log::Error("BlockUnitZFX: no component Game/unitBlock; the cell is not shown");
        return;
    }
    if (auto c = _Com->GetChild("root")) _Child = c->asCom();
    if (_Child) {
        _star = _Child->GetController("star");
        colors = _Child->GetController("colors");
        shadows = _Child->GetController("shadow");
    }
}

BlockUnitZFX* BlockUnitZFX::Get() {
    // The static runs its initializer once, so the creator is registered before the first request
    // to the pool.
    static const bool registered = [] {
        PoolsMgr::RegisterCreator(PoolType::BlockUnitZFX, [] { return static_cast<IPool*>(new BlockUnitZFX()); });
        return true;
    }();
    (void)registered;
    return dynamic_cast<BlockUnitZFX*>(PoolsMgr::Get(PoolType::BlockUnitZFX));
}

void BlockUnitZFX::SetValue(const std::shared_ptr<gui::GComponent>& root, int32_t n, float size, int32_t index) {
    _Root = root;
    _Num = n;
    _SIZE = size;
    if (!_Com) return;
    _Com->SetVisible(true);
    _Com->SetTouchable(true);
    _Com->SetSize(size, size);
    // The content is scaled against a base size of 30: a size of 45 gives 1.5.
    if (_Child) _Child->SetScale(size / 30, size / 30);
    if (!root) return;
    // A nonzero index puts the cell right above the parent's first child, or at 0 when the parent
    // is empty; zero puts it on top.
    if (index != 0) root->AddChildAt(_Com, std::min(1, root->numChildren()));
    else root->AddChild(_Com);
}

void BlockUnitZFX::SetXY(float x, float y) {
    if (_Com) _Com->SetXY(x, y);
}

void BlockUnitZFX::SetStar() {
    if (_star) _star->SetSelectedIndex(1);
}

void BlockUnitZFX::SetColor(int32_t i) {
    if (colors) colors->SetSelectedIndex(i);
}

void BlockUnitZFX::SetShadow(int32_t i) {
    if (shadows) shadows->SetSelectedIndex(i);
}

int32_t BlockUnitZFX::GetColor() const { return colors ? colors->selectedIndex() : 0; }

BlockUnitZFX* BlockUnitZFX::Clone(const std::shared_ptr<gui::GComponent>& parent) {
    BlockUnitZFX* copy = Get();
    if (!copy) return nullptr;
    copy->SetValue(parent, _Num, _SIZE, 1);
    if (_Com) {
        // Adds the old parent's offset: a cell at (10, 20) in a root at (100, 50) is copied to
        // (110, 70).
        const float rx = _Root ? _Root->x() : 0, ry = _Root ? _Root->y() : 0;
        copy->SetXY(_Com->x() + rx, _Com->y() + ry);
    }
    copy->SetColor(19);
    return copy;
}

void BlockUnitZFX::Reset() {
    if (_Com) {
        _Com->RemoveFromParent();
        _Com->SetXY(-99999, 99999);
    }
    if (_star) _star->SetSelectedIndex(0);
    _Root = nullptr;
}
