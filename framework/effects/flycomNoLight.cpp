/*
 * Flies an icon with a star effect and its trail along a curve, then returns itself to the pool
 * and reports to the caller. SetValue has Make build what is missing, places both parts at the
 * start and passes the curve's points to UIBeizer. A position handler on the icon carries the
 * effect along. Reset stops and parks the parts for reuse, while Dispose lets them go.
 */
#include "framework/effects/flycomNoLight.h"

#include "engine/Log.h"
#include "engine/particles/ParticleNode.h"
#include "framework/boot/AppParam.h"
#include "framework/effects/BezierUtils.h"
#include "framework/effects/GraphEffectHost.h"
#include "framework/effects/UIBeizer.h"
#include "framework/pools/PoolsMgr.h"
#include "framework/util/CommonUtils.h"
#include "gui/GComponent.h"
#include "gui/GGraph.h"
#include "gui/GRoot.h"
#include "gui/UIPackage.h"

void flycomNoLight::Make() {
    if (t && !t->isDisposed()) return;
    auto obj = gui::UIPackage::CreateObject("UtilsPkg", "iconfly");
    t = obj ? obj->asCom() : nullptr;
    if (!t) {
        engine::Log::Error("flycomNoLight: no component \"iconfly\" in \"UtilsPkg\"; an empty one flies");
        t = std::make_shared<gui::GComponent>();
    }
    t->SetTouchable(false);
    CommonUtils::SetLayer(t.get(), AppParam::_CoinTopLayer);
    if (auto* root = gui::GRoot::inst()) root->AddChild(t);
    // The effect is created once and reused if only the icon has to be built again.
    if (!fx) fx = engine::ParticleNode::Instantiate("Effect/flareStar");
    fx->SetLocalScale(5, 5);
    // The effect moves with the icon as it moves (before particles advance),
    // so its trail follows; it is drawn behind the icon's picture.
    auto host = std::make_shared<gui::GGraph>();
    host->SetTouchable(false);
    t->AddChildAt(host, 0);
    GraphEffectHost::HostInUiSpace(host, fx);
    // The icon owns this handler, so a strong pointer to the icon in it would keep the icon alive
    // through itself.
    std::weak_ptr<gui::GComponent> weak = t;
    std::weak_ptr<engine::ParticleNode> weakFx = fx;
    t->onPositionChanged().Add([weak, weakFx] {
        auto c = weak.lock();
        auto f = weakFx.lock();
        // UI y grows downwards and the effect's y upwards, hence the sign.
        if (c && f) f->SetLocalPosition(c->x(), -c->y());
    });
}

flycomNoLight* flycomNoLight::SetValue(Vector2 start, Vector2 end, float sp, const MsgCallback& cb) {
    Make();
    Vector2 control = BezierUtils::ControlPoint(start, end, 10, -150);
    std::vector<Vector2> points = BezierUtils::GetBeizerList(start, control, end, 60);
    t->SetXY(start.x, start.y);
    fx->SetLocalPosition(start.x, -start.y);
    uint32_t lease = PoolLease();
    UIBeizer::FlySigle(t, points, 0,
                       [this, lease, cb] {
                           // The object goes back before cb runs, so cb may already take it for a
                           // new flight. A lease that no longer holds ends the flight without cb.
                           if (!PoolsMgr::Reset(this, lease)) return;
                           if (cb) cb();
                       },
                       sp);
    if (auto* trail = fx->FindTrail()) {
        // Cleared only after the move to the start, so no streak is drawn from where the last
        // flight was parked.
        trail->Clear();
        trail->emitting = true;
    }
    fx->Play();
    return this;
}

void flycomNoLight::Reset() {
    // Both parts are checked because they do not exist until the first SetValue. The trail stops
    // emitting before the icon jumps to its parking place.
    if (fx) {
        fx->Stop();
        if (auto* trail = fx->FindTrail()) trail->emitting = false;
    }
    if (t) t->SetXY(5000, 5000);
}

void flycomNoLight::Dispose() {
    if (t) t->Dispose();
    t = nullptr;
    fx = nullptr;
}
