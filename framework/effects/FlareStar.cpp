/*
 * Flies a pooled star with a tween that moves its node and ends in its return.
 */
#include "framework/effects/FlareStar.h"

#include "engine/particles/ParticleNode.h"
#include "framework/pools/PoolsMgr.h"
#include "gui/GTween.h"

FlareStar* FlareStar::SetValue(Vector2 star, Vector2 end) {
    AttachUi(star.x, -star.y);
    engine::ParticleNode* n = instance();
    n->SetLocalScale(4, 4);
    // A reused node was just moved from its last landing point, and old trail points would draw a
    // streak to the new start.
    if (auto* t = n->FindTrail()) {
        t->Clear();
        t->emitting = true;
    }
    Show();
    // Prevents a late landing from returning the object's next use.
    uint32_t lease = PoolLease();
    // The node itself moves (not the drawing), so the trail follows it.
    gui::GTween::To(gui::Vec2{star.x, -star.y}, gui::Vec2{end.x, -end.y}, 1)
        ->SetEase(gui::EaseType::SineOut)
        ->SetTarget(static_cast<const void*>(this))
        ->OnUpdate([n](gui::GTweener* tw) { n->SetLocalPosition(tw->value().x, tw->value().y); })
        ->OnComplete([this, lease] { PoolsMgr::Reset(this, lease); });
    return this;
}
