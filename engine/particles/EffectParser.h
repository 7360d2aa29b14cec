#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/particles/EffectDef.h"

namespace engine {

// Reads effect resources (the ".fx" text format described in README.md).
// Any schema error leaves an empty effect: a root node with nothing in it.
class EffectParser {
public:
    struct Result {
        EffectDef def;
        std::vector<std::string> errors;         // "<source>:<line>: <field>: <problem>"
        std::vector<std::string> missingImages;  // "<source>: <field> \"<path>\" not found"
        bool ok() const { return errors.empty() && missingImages.empty(); }
    };

    // Pure: no log, no image look-up. `source` names the text in messages.
    static Result Parse(std::string_view text, const std::string& source);
    // Finds the resource, parses it, checks its images exist, and logs every problem.
    static Result Load(const std::string& path);
};

}  // namespace engine
