#pragma once
#include <memory>

namespace gui { class GComponent; }

// Puts the reward glow into the two effect placeholders of a result window.
class UIGraphMgr {
public:
    // When p has "imgEffect1": one instance of "Effect/Block" in each of the
    // graphs "imgEffect1" and "imgEffect2" (a missing or non-graph one is
    // skipped). The effects go with the graphs when the window is disposed.
    static void SetStarGraph(const std::shared_ptr<gui::GComponent>& p);
};
