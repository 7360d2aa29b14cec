#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/bus/Vector2.h"
#include "framework/effects/EffectTable.h"
#include "framework/pools/IPool.h"

namespace engine { class ParticleNode; }

// The shared part of the pooled effects: the particle instance, loaded on
// first use and kept with the object (the full or light resource is chosen
// then, once), placement on the UI or world layer, the timed return and what
// returning does, all driven by the object's row in EffectTable.
class PooledEffect : public IPool {
public:
    PooledEffect();
    ~PooledEffect() override;
    PooledEffect(const PooledEffect&) = delete;
    PooledEffect& operator=(const PooledEffect&) = delete;

    void Reset() override;
    void Dispose() override;
    bool _Reseted() const override { return _Reseted_; }
    void _Reseted(bool value) override { _Reseted_ = value; }

    // The resource this object loads (asked once, at first use).
    virtual std::string GetComName() const;
    // The instance (null before first use); its resource path.
    engine::ParticleNode* instance() const { return inst_.get(); }
    const std::string& loadedPath() const { return loadedPath_; }

protected:
    const EffectRow* Row() const;
    // Loads the instance on first use; never null afterwards.
    engine::ParticleNode* Load();
    // Under the toolkit root's node at local (x, y) (y up), or in world space.
    void AttachUi(float x, float y);
    void AttachWorld(float x, float y);
    // Shown and every particle system playing.
    void Show();
    // The common use: under the UI root at a local point, scaled, shown,
    // returned after the row's time.
    void PlayUiLocal(Vector2 local, float sx, float sy);
    // Goes back to its pool after the row's time (nothing for 0).
    void ReturnLater();
    void ReturnLater(float seconds);

    bool _Reseted_ = false;

private:
    std::unique_ptr<engine::ParticleNode> inst_;
    std::string loadedPath_;
};
