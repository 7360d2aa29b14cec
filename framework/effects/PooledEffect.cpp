/*
 * Carries a particle node through its pooled life. The node is loaded on first use, attached under
 * the UI or world root, shown, and returned by a delayed call or by its holder; Reset then applies
 * the return rule of the object's table row. The node survives the return and is reused, until
 * Dispose drops it.
 */
#include "framework/effects/PooledEffect.h"

#include "engine/Log.h"
#include "engine/particles/ParticleNode.h"
#include "engine/particles/ParticleWorld.h"
#include "framework/pools/PoolsMgr.h"
#include "framework/theme/ShaderUtils.h"
#include "gui/GTween.h"

PooledEffect::PooledEffect() = default;
PooledEffect::~PooledEffect() = default;

const EffectRow* PooledEffect::Row() const { return EffectTable::Find(_PoolType()); }

std::string PooledEffect::GetComName() const {
    const EffectRow* row = Row();
    return row ? EffectTable::ResourceFor(*row, Morrowfen::ShaderUtils::OsVersion()) : std::string();
}

engine::ParticleNode* PooledEffect::Load() {
    // The path is chosen once per node, so a change of the OS version does not affect an object
    // already loaded.
    if (!inst_) {
        loadedPath_ = GetComName();
        inst_ = engine::ParticleNode::Instantiate(loadedPath_);
    }
    return inst_.get();
}

static engine::ParticleWorld* World() {
    engine::ParticleWorld* w = engine::ParticleWorld::Current();
    if (!w) engine::Log::Warning("effects: no particle world installed; the effect is not shown");
    return w;
}

void PooledEffect::AttachUi(float x, float y) {
    engine::ParticleNode* n = Load();
    // Without a world the node keeps its present parent but is still positioned.
    if (engine::ParticleWorld* w = World()) n->SetParent(&w->uiRoot());
    n->SetLocalPosition(x, y);
}

void PooledEffect::AttachWorld(float x, float y) {
    engine::ParticleNode* n = Load();
    if (engine::ParticleWorld* w = World()) n->SetParent(&w->worldRoot());
    n->SetLocalPosition(x, y);
}

void PooledEffect::Show() {
    engine::ParticleNode* n = Load();
    n->SetActive(true);
    n->Play();
}

void PooledEffect::PlayUiLocal(Vector2 local, float sx, float sy) {
    AttachUi(local.x, local.y);
    instance()->SetLocalScale(sx, sy);
    Show();
    ReturnLater();
}

void PooledEffect::ReturnLater() {
    const EffectRow* row = Row();
    // A row with no positive time books nothing, and the holder has to return the object.
    if (row && row->returnAfter > 0) ReturnLater(row->returnAfter);
}

void PooledEffect::ReturnLater(float seconds) {
    // The lease refuses a late return once the object has gone to its next user.
    uint32_t lease = PoolLease();
    // The callback holds a bare this, so the call is bound to the object as its target, which lets
    // Dispose cancel it.
    gui::GTween::DelayedCall(seconds)->SetTarget(static_cast<const void*>(this))->OnComplete([this, lease] {
        PoolsMgr::Reset(this, lease);
    });
}

void PooledEffect::Reset() {
    // An object returned before its first use has no node to tidy up.
    if (!inst_) return;
    const EffectRow* row = Row();
    switch (row ? row->onReturn : EffectReturn::Nothing) {
        case EffectReturn::Nothing: break;
        case EffectReturn::Detach: inst_->SetParent(nullptr); break;
        case EffectReturn::Hide: inst_->SetActive(false); break;
        case EffectReturn::StopTrail:
            inst_->Stop();
            // Emission stays off until the next user turns it on, as FlareStar does.
            if (auto* t = inst_->FindTrail()) {
                t->Clear();
                t->emitting = false;
            }
            break;
        case EffectReturn::ParkHidden:
            inst_->SetLocalPosition(5000, 5000);
            inst_->SetActive(false);
            break;
    }
}

void PooledEffect::Dispose() {
    // Tweens go first: their callbacks hold bare pointers to this object, and FlareStar's update
    // also to the node released next.
    gui::GTween::Kill(static_cast<const void*>(this), false);
    inst_.reset();
}
