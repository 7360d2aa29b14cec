#pragma once
#include <string>

#include "engine/Json.h"

namespace gui {

class GObject;

// The live UI tree as JSON: one entry per object with its path of names,
// type, global rectangle (design pixels), visibility, touchable flag, text and
// controller pages. Used with the input script to find a button and tap it.
class UiTreeDump {
public:
    static engine::Json Dump(GObject* root);
    // Writes the root's tree; false when there is no root or the file cannot be written.
    static bool Write(const std::string& file);
};

}  // namespace gui
