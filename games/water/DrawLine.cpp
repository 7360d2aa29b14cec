/*
 * Takes a pooled stream object, shapes its graph into a rounded band and adds that to the given
 * container. Resetting shrinks the band and detaches it but keeps the graph, so the next pour can
 * use it again.
 */
#include "games/water/DrawLine.h"

#include <algorithm>
#include <cmath>

#include "framework/pools/PoolsMgr.h"
#include "gui/GComponent.h"
#include "gui/GGraph.h"

namespace WaterSort {

DrawLine* DrawLine::Get(const std::shared_ptr<gui::GComponent>& root, Vector2 from, Vector2 to, float width,
                        gui::Color colour) {
    auto* l = dynamic_cast<DrawLine*>(PoolsMgr::Get(PoolType::DrawLine));
    if (!l) return nullptr;
    if (!l->_GG || l->_GG->isDisposed()) {
        l->_GG = std::make_shared<gui::GGraph>();
        l->_GG->SetTouchable(false);
    }
    // The stream falls straight down, so it is drawn as a band of that length.
    const float len = std::max(width, std::hypot(to.x - from.x, to.y - from.y));
    l->_GG->SetShape(gui::ShapeType::RoundRect);
    l->_GG->SetCornerRadius(width * 0.5f);
    l->_GG->SetFillColor(colour);
    l->_GG->SetSize(width, len);
    // The top centre is the anchor, so x is the band's middle and y its upper end.
    l->_GG->SetPivot(0.5f, 0, true);
    l->_GG->SetXY(from.x, std::min(from.y, to.y));
    // With five children the band goes to index 3, below the last two.
    if (root) root->AddChildAt(l->_GG, std::max(0, root->numChildren() - 2));
    return l;
}

void DrawLine::Reset() {
    if (_GG) {
        _GG->SetSize(0, 0);
        _GG->RemoveFromParent();
    }
}

}  // namespace WaterSort
