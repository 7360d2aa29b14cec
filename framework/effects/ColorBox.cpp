/*
 * Takes a burst from the pool, plays it and tints all its particle systems, so one resource serves
 * any colour.
 */
#include "framework/effects/ColorBox.h"

#include "engine/Log.h"
#include "engine/particles/ParticleEmitter.h"
#include "framework/pools/PoolsMgr.h"

ColorBox* ColorBox::Get(Vector2 xy, const engine::Rgba& color) {
    auto* box = dynamic_cast<ColorBox*>(PoolsMgr::Get(PoolType::ColorBox));
    if (!box) {
        engine::Log::Error("ColorBox: its pool gave no burst");
        return nullptr;
    }
    // Must come before the tint: a new object's sys stays empty until SetValue has prepared it.
    box->SetValue(xy);
    for (size_t i = 0; i < box->sys.size(); ++i) box->sys[i]->SetStartColor(color);
    return box;
}
