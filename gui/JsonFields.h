#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "gui/GuiTypes.h"

namespace gui {

// Reads one JSON object of a package file, with defaults for what is
// missing. Every problem (a wrong type, an unknown field) becomes a message
// naming the file, the component and the field.
class JsonFields {
public:
    JsonFields(const engine::Json& j, std::string where, std::vector<std::string>* errors);
    ~JsonFields();
    JsonFields(const JsonFields&) = delete;
    JsonFields& operator=(const JsonFields&) = delete;

    bool Has(const char* key) const;
    float Float(const char* key, float def);
    int Int(const char* key, int def);
    bool Bool(const char* key, bool def);
    std::string Str(const char* key, const std::string& def = {});
    Vec2 V2(const char* key, Vec2 def);
    Color Col(const char* key, Color def);
    // The raw value (marked as read), or null when missing.
    const engine::Json* Raw(const char* key);
    // One of the names; the index (def when missing or unknown, which is reported).
    int Enum(const char* key, std::initializer_list<const char*> names, int def);
    void Error(const std::string& field, const std::string& problem);
    const std::string& where() const { return where_; }
    const engine::Json& json() const { return j_; }

private:
    const engine::Json& j_;
    std::string where_;
    std::vector<std::string>* errors_;
    std::set<std::string> used_;
};

}  // namespace gui
