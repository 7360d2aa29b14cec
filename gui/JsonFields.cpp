/*
 * Reads typed fields from one JSON object and collects messages instead of throwing on a wrong
 * type. The getters go through Raw, which notes the key as used; when the reader is destroyed, the
 * keys nobody asked for are reported as unknown. The reader keeps a reference to the JSON, which
 * must therefore outlive it.
 */
#include "gui/JsonFields.h"

#include <cctype>

namespace gui {

JsonFields::JsonFields(const engine::Json& j, std::string where, std::vector<std::string>* errors)
    : j_(j), where_(std::move(where)), errors_(errors) {
    // One message is enough: from here on Has is false, so the getters quietly return their
    // defaults.
    if (!j_.is_object()) Error("", "expected an object");
}

// Unknown fields can be told only once reading is over, so the reader's scope must enclose all the
// reads. Keys that begin with "//" and the key "comment" are free for notes.
JsonFields::~JsonFields() {
    if (!j_.is_object()) return;
    for (auto it = j_.begin(); it != j_.end(); ++it)
        if (!used_.count(it.key()) && it.key().rfind("//", 0) != 0 && it.key() != "comment") Error(it.key(), "unknown field");
}

// Joins place, field and problem, as in "shop.json: size: expected [x, y]". Without a list the
// message is dropped.
void JsonFields::Error(const std::string& field, const std::string& problem) {
    if (!errors_) return;
    errors_->push_back(where_ + (field.empty() ? "" : ": " + field) + ": " + problem);
}

bool JsonFields::Has(const char* key) const { return j_.is_object() && j_.contains(key); }

const engine::Json* JsonFields::Raw(const char* key) {
    if (!Has(key)) return nullptr;
    // Marked before the type is checked, so a field of the wrong type is not also called unknown.
    used_.insert(key);
    return &j_[key];
}

float JsonFields::Float(const char* key, float def) {
    auto* v = Raw(key);
    if (!v) return def;
    if (!v->is_number()) {
        Error(key, "expected a number");
        return def;
    }
    return v->get<float>();
}

int JsonFields::Int(const char* key, int def) {
    auto* v = Raw(key);
    if (!v) return def;
    if (!v->is_number_integer()) {
        Error(key, "expected a whole number");
        return def;
    }
    return v->get<int>();
}

bool JsonFields::Bool(const char* key, bool def) {
    auto* v = Raw(key);
    if (!v) return def;
    if (!v->is_boolean()) {
        Error(key, "expected true or false");
        return def;
    }
    return v->get<bool>();
}

std::string JsonFields::Str(const char* key, const std::string& def) {
    auto* v = Raw(key);
    if (!v) return def;
    if (!v->is_string()) {
        Error(key, "expected a string");
        return def;
    }
    return v->get<std::string>();
}

Vec2 JsonFields::V2(const char* key, Vec2 def) {
    auto* v = Raw(key);
    if (!v) return def;
    // A single number serves for both axes: 2 means (2, 2).
    if (v->is_number()) return {v->get<float>(), v->get<float>()};
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
        Error(key, "expected [x, y]");
        return def;
    }
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

Color JsonFields::Col(const char* key, Color def) {
    auto* v = Raw(key);
    if (!v) return def;
    Color c = def;
    if (!v->is_string() || !Color::Parse(v->get<std::string>(), c)) {
        Error(key, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return def;
    }
    return c;
}

int JsonFields::Enum(const char* key, std::initializer_list<const char*> names, int def) {
    auto* v = Raw(key);
    if (!v) return def;
    if (!v->is_string()) {
        Error(key, "expected a string");
        return def;
    }
    std::string s = v->get<std::string>();
    // Case, underscores, hyphens and spaces are ignored, so "round-rect" matches "roundRect".
    auto low = [](std::string x) {
        std::string r;
        for (char c : x)
            if (c != '_' && c != '-' && c != ' ') r += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return r;
    };
    int i = 0;
    std::string all;
    for (const char* n : names) {
        // The index returned is the position in names, which callers cast to their enum; the order
        // of the list matters.
        if (low(n) == low(s)) return i;
        all += (i ? ", " : "") + std::string(n);
        ++i;
    }
    Error(key, "\"" + s + "\" is not one of " + all);
    return def;
}

}  // namespace gui
