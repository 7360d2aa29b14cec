#pragma once
#include <memory>

namespace gui { class GButton; }

// The burst of a destroyed drop-merge box: a shake, then the tinted
// block-clear burst at its centre, then the box is disposed.
class BomEffect {
public:
    static void BomDestroy(const std::shared_ptr<gui::GButton>& box);
};
