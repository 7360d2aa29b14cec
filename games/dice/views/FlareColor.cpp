/*
 * Plays a coloured particle burst at a point and keeps finished bursts for reuse, sorted by value.
 * Get prefers a burst waiting in _Idle, then asks the pool; Play shows it, and a 4 s timer hides
 * it and queues it again. While it plays, _Idle does not own it.
 */
#include "games/dice/views/FlareColor.h"

#include <string>

#include "engine/particles/ParticleNode.h"
#include "engine/particles/ParticleWorld.h"
#include "framework/pools/PoolsMgr.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"

std::map<int32_t, std::vector<std::unique_ptr<FlareColor>>> FlareColor::_Idle;

FlareColor::FlareColor() = default;

FlareColor::~FlareColor() = default;

FlareColor* FlareColor::Get(float x, float y, int32_t value) {
    FlareColor* f = nullptr;
    auto& idle = _Idle[value];
    if (!idle.empty()) {
        f = idle.back().release();
        idle.pop_back();
    } else {
        f = static_cast<FlareColor*>(PoolsMgr::Get(PoolType::FlareColor));
        if (!f) return nullptr;
        f->_Value = value;
    }
    f->Play(x, y);
    return f;
}

void FlareColor::Play(float x, float y) {
    auto* world = engine::ParticleWorld::Current();
    if (!world) {
        // Nothing to draw on: it waits for the next explosion.
        _Idle[_Value].emplace_back(this);
        return;
    }
    if (!_Node) {
        // The node is loaded once, from a path built with the value: 3 gives "Effect/Color3". That
        // is why bursts are queued by value and _Value stays fixed after the first Get.
        _Node = engine::ParticleNode::Instantiate("Effect/Color" + std::to_string(_Value));
        _Node->SetLocalScale(1, 1);
    }
    _Node->SetParent(&world->uiRoot());
    _Node->SetActive(true);
    _Node->SetLocalPosition(x, y);
    _Node->SetLocalScale(2, 2);
    _Node->Clear();
    _Node->Play();
    const uint32_t run = ++run_;
    gui::GTween::DelayedCall(4.0f)->OnComplete([this, run] {
        if (run != run_) return;
        if (_Node) _Node->SetActive(false);
        _Idle[_Value].emplace_back(this);
    });
}

void FlareColor::Reset() {
    if (_Node) _Node->SetActive(false);
}

void FlareColor::Dispose() { _Node.reset(); }
