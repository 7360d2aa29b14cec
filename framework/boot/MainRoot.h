#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/boot/MgrCtrl.h"

namespace engine { class GameObject; }

namespace Morrowfen {

// The small root object of start-up: puts the clock and the engine components
// on "main", then creates the registry.
class MainRoot {
public:
    using ComponentAdder = std::function<void(engine::GameObject*)>;
    // Components of higher layers added to "main" after the clock and the
    // persistence cache, in list order (the platform glue, then the analytics
    // starter); the app fills it before start-up.
    static std::vector<ComponentAdder>& ComponentAdders();

    void Init(engine::GameObject* main);

    std::unique_ptr<MgrCtrl> _MgrCtrl;
};

}  // namespace Morrowfen
