/*
 * Plays a pooled explosion: loads the instance, activates and places it, starts it, then schedules
 * its return.
 */
#include "framework/effects/Boom.h"

#include "engine/Log.h"
#include "engine/particles/ParticleNode.h"
#include "framework/bus/Msg.h"

std::function<float()>& Boom::BoardScaleSource() {
    static std::function<float()> source;
    return source;
}

Boom* Boom::SetValue(Vector2 point) {
    engine::ParticleNode* n = Load();
    engine::ParticleNode* blast = n->child(0);
    if (!prepared_) {
        prepared_ = true;
        if (blast) blast->SetLocalScale(10, 10);
        else engine::Log::Error("Boom: " + loadedPath() + " has no child to hold the blast");
    }
    n->SetActive(true);
    // The y coordinate is negated because UI points count downwards.
    AttachUi(point.x, -point.y);
    n->Play();
    // Read on every use, since the board's scale can differ between blasts: 0.8 gives the child a
    // scale of 8.
    float s = BoardScaleSource() ? BoardScaleSource()() : 1.0f;
    if (blast) blast->SetLocalScale(s * 10, s * 10);
    Msg::PlaySound("mahjong_炸弹");
    ReturnLater();
    return this;
}
