/*
 * Switches one property of an object as its controller changes page. CaptureDefault reads the
 * property from the owner, and Apply writes back either the current page's value or that default.
 * A Display gear writes nothing; connected() answers for it from the page list.
 */
#include "gui/Gear.h"

#include <algorithm>

#include "gui/Controller.h"

namespace gui {

// Call this while the owner still has its authored value; after Apply it would record a page's
// value instead.
void Gear::CaptureDefault() {
    GearValue& d = defaultValue;
    switch (type_) {
        case GearType::XY: d.v = owner_->xy(); break;
        case GearType::Size: d.v = owner_->size(); break;
        case GearType::Look:
            d.alpha = owner_->alpha();
            d.rotation = owner_->rotation();
            d.grayed = owner_->grayed();
            d.touchable = owner_->touchable();
            break;
        case GearType::Text: d.s = owner_->text(); break;
        case GearType::Icon: d.s = owner_->icon(); break;
        case GearType::Color: d.color = owner_->color(); break;
        case GearType::Display: break;
    }
}

bool Gear::connected() const {
    auto c = controller_.lock();
    if (!c) return true;
    // With a controller set, an empty page list means not shown.
    return std::find(pages.begin(), pages.end(), c->selectedIndex()) != pages.end();
}

void Gear::Apply() {
    auto c = controller_.lock();
    if (!c) return;
    if (type_ == GearType::Display) return;  // the owner reads connected()
    auto it = values.find(c->selectedIndex());
    // If only page 1 has an entry, selecting page 0 brings the default back.
    const GearValue& v = it != values.end() ? it->second : defaultValue;
    switch (type_) {
        case GearType::XY: owner_->SetXY(v.v.x, v.v.y); break;
        case GearType::Size: owner_->SetSize(v.v.x, v.v.y); break;
        case GearType::Look:
            // All four are written together, so a page entry needs each of them filled in, not
            // just the one that differs.
            owner_->SetAlpha(v.alpha);
            owner_->SetRotation(v.rotation);
            owner_->SetGrayed(v.grayed);
            owner_->SetTouchable(v.touchable);
            break;
        case GearType::Text: owner_->SetText(v.s); break;
        case GearType::Icon: owner_->SetIcon(v.s); break;
        case GearType::Color: owner_->SetColor(v.color); break;
        case GearType::Display: break;
    }
}

}  // namespace gui
