#pragma once
#include <cstdint>
#include <memory>

#include "framework/bus/MsgCallbackRecords.h"
#include "framework/bus/Vector2.h"
#include "framework/pools/IPool.h"

namespace engine { class ParticleNode; }
namespace gui { class GComponent; }

// A pooled picture flying with a sparkling trail, above every window, along a
// 60-point curve: what the star flight and the wildcard die's flight share.
// Each kind names its component, sound, bend and size.
class UITrailFly : public IPool {
public:
    ~UITrailFly() override;

    std::shared_ptr<gui::GComponent> _Com;
    std::shared_ptr<engine::ParticleNode> _Fx;

    void Reset() override;
    void Dispose() override;
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool value) override { reseted_ = value; }

protected:
    struct Look {
        const char* who;        // the class, for the log
        const char* component;  // of package "Game"
        const char* sound;
        float bend;             // control point distance, signed: which side the curve bows to
        float startScale;
        bool growsToFull;       // scales up to 1 over the first second
    };
    explicit UITrailFly(const Look& look) : look_(look) {}

    // Takes a flyer of this type from its pool and starts it; null when the
    // pool has none. `cb` runs once it has landed and is back in its pool.
    static UITrailFly* Launch(PoolType type, Vector2 from, Vector2 to, const MsgCallback& cb, float sp);

private:
    // Made on the first flight, and again once the window's package was rebuilt.
    void Make();
    void Fly(Vector2 from, Vector2 to, const MsgCallback& cb, float sp);
    Look look_;
    uint32_t gen_ = 0;
    bool reseted_ = false;
    uint32_t lease_ = 0;
};
