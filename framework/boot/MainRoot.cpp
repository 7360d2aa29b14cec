/*
 * Fills the start-up object in a fixed order: the registry comes last because its constructor
 * looks for the clock and, without one, leaves the managers unticked.
 */
#include "framework/boot/MainRoot.h"

#include "engine/GameObject.h"
#include "framework/clock/TimeMgr.h"
#include "framework/save/PlayerPrefsMgr.h"

namespace Morrowfen {

std::vector<MainRoot::ComponentAdder>& MainRoot::ComponentAdders() {
    static std::vector<ComponentAdder> adders;
    return adders;
}

void MainRoot::Init(engine::GameObject* main) {
    main->AddComponent<TimeMgr>();
    main->AddComponent<PlayerPrefsMgr>();
    auto& adders = ComponentAdders();
    for (size_t i = 0; i < adders.size(); ++i)
        if (adders[i]) adders[i](main);
    _MgrCtrl = std::make_unique<MgrCtrl>();
}

}  // namespace Morrowfen
