#pragma once
#include <string>
#include <vector>

#include "gui/GObject.h"

namespace gui {

class PackageItem;
class GComponent;
class JsonFields;

// Makes objects from component items (see gui/README.md for the format).
class PackageBuilder {
public:
    // errors: where schema problems go (null: not reported again).
    static GObjectPtr Build(PackageItem* item, std::vector<std::string>* errors, int depth = 0);

private:
    static GObjectPtr BuildChild(PackageItem* owner, GComponent* parent, const void* json, const std::string& where,
                                 std::vector<std::string>* errors, int depth);
};

}  // namespace gui
