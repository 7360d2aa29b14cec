/*
 * Fills PoolsMgr with one creator per pool type and sets two start-up hooks. A pool type must be
 * registered before PoolsMgr::Get can build objects of it, so Install has to run before the first
 * effect is requested. The creators only allocate; objects built on PooledEffect load their
 * particles on first use.
 */
#include "framework/effects/EffectsSetup.h"

#include "framework/effects/Beizer.h"
#include "framework/effects/Boom.h"
#include "framework/effects/ButtonFlash.h"
#include "framework/effects/Cheng.h"
#include "framework/effects/ColorBox.h"
#include "framework/effects/EndCaidai.h"
#include "framework/effects/Fen.h"
#include "framework/effects/Finger.h"
#include "framework/effects/Firework.h"
#include "framework/effects/FlareStar.h"
#include "framework/effects/GuLan.h"
#include "framework/effects/Hong.h"
#include "framework/effects/Huang.h"
#include "framework/effects/Lan.h"
#include "framework/effects/Lipao.h"
#include "framework/effects/Lv.h"
#include "framework/effects/PopTxt.h"
#include "framework/effects/SmallStarEffect.h"
#include "framework/effects/StarEffect.h"
#include "framework/effects/SuiPian.h"
#include "framework/effects/Victory_Left.h"
#include "framework/effects/Victory_Right.h"
#include "framework/effects/ZiBao.h"
#include "framework/effects/flycomNoLight.h"
#include "framework/pools/PoolsMgr.h"
#include "framework/ui/UIRoot.h"

namespace {
// The key comes from a temporary T, built and dropped at once, so the class itself stays the
// single source of its pool type. The constructor of T must therefore be free of lasting side
// effects.
template <class T>
void Register() {
    PoolsMgr::RegisterCreator(T()._PoolType(), [] { return static_cast<IPool*>(new T()); });
}
}  // namespace

void EffectsSetup::Install() {
    Register<Huang>();
    Register<Cheng>();
    Register<ZiBao>();
    Register<Lan>();
    Register<Lv>();
    Register<Fen>();
    Register<Hong>();
    Register<GuLan>();
    Register<ColorBox>();
    Register<FlareStar>();
    Register<SmallStarEffect>();
    Register<Lipao>();
    Register<EndCaidai>();
    Register<StarEffect>();
    Register<SuiPian>();
    Register<Firework>();
    Register<Victory_Right>();
    Register<Victory_Left>();
    Register<Boom>();
    Register<Beizer>();
    Register<flycomNoLight>();
    Register<PopTxt>();
    ButtonFlash::Install();
    // Assigning replaces whatever handler the hook held before.
    UIRoot::OnIdleTouch() = [] { Finger::Stop(); };
}
