#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"

// One of the maker's other apps, as the remote list names it and as it is
// stored between runs (fields in the order of its JSON).
class MoreGame {
public:
    int32_t id = 0;
    std::string pkg_name;
    std::string name;
    int32_t game_type = 0;
    int32_t game_group = 0;
    int32_t version = 0;
    int32_t bg_img_1 = 0;
    int32_t bg_img_2 = 0;
    int32_t img = 0;
    int32_t _ClickNum = 0;

    // Image file names: the icon and the two backgrounds.
    std::string img_url() const { return std::to_string(id) + "_s.png"; }
    std::string bg_img_1_url() const { return std::to_string(id) + "_b1.png"; }
    std::string bg_img_2_url() const { return std::to_string(id) + "_b2.png"; }
    // The image flags by index: 0 the icon, 1 the first background, any other the second.
    int32_t& operator[](int32_t i) { return i == 0 ? img : i == 1 ? bg_img_1 : bg_img_2; }
    std::string GetUrl(int32_t i) const { return i == 0 ? img_url() : i == 1 ? bg_img_1_url() : bg_img_2_url(); }
    bool _IsDone() const { return img == 1; }

    // A Java-style package name: two or more dot-separated parts, each a
    // letter followed by letters, digits or underscores.
    static bool IsPackageName(const std::string& s);
    // Reads one entry; false (with the reason) when it is not an object with
    // an integer id of 0 or more. Missing or mistyped other fields keep their defaults.
    static bool FromJson(const nlohmann::json& j, MoreGame& out, std::string& why);
    // Every readable entry of a JSON array; the others are logged and skipped.
    static std::vector<MoreGame> ListFromJson(const nlohmann::json& arr, const std::string& what);
};

// Written in declaration order into an order-keeping object; read by name.
void to_json(nlohmann::json& j, const MoreGame& g);
void to_json(nlohmann::ordered_json& j, const MoreGame& g);
