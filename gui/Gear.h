#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/GObject.h"

namespace gui {

class Controller;

// What one gear of an object holds per page of its controller.
struct GearValue {
    Vec2 v;                 // xy or size
    float alpha = 1;
    float rotation = 0;
    bool grayed = false;
    bool touchable = true;
    std::string s;          // text or icon
    Color color;
};

// One property of one object switched by a controller's pages. Pages without
// a value of their own show the object's authored value.
class Gear {
public:
    Gear(GObject* owner, GearType type) : owner_(owner), type_(type) {}
    GearType type() const { return type_; }
    std::shared_ptr<Controller> controller() const { return controller_.lock(); }
    void SetController(const std::shared_ptr<Controller>& c) { controller_ = c; }

    // Display gear: the pages on which the object shows.
    std::vector<int> pages;
    std::map<int, GearValue> values;
    GearValue defaultValue;

    // Takes the owner's current value as the default.
    void CaptureDefault();
    void Apply();
    // Display gear: shown on the current page (true without a controller).
    bool connected() const;

private:
    GObject* owner_;
    GearType type_;
    std::weak_ptr<Controller> controller_;
};

}  // namespace gui
