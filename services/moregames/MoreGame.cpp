/*
 * Converts MoreGame records from and to JSON. ListFromJson runs FromJson over an array and drops
 * the entries it refuses; FromJson insists on the id alone and leaves other fields at their
 * defaults when they are missing or unusable. It does not judge the package name, so a caller that
 * needs a valid one has to call IsPackageName itself.
 */
#include "services/moregames/MoreGame.h"

#include <cctype>
#include <limits>

#include "engine/Log.h"

namespace {
bool readInt(const nlohmann::json& j, const char* key, int32_t& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    if (it->is_number_unsigned()) {
        auto v = it->get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<int32_t>(v);
        return true;
    }
    auto v = it->get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(v);
    return true;
}
void readStr(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
}
}  // namespace

bool MoreGame::IsPackageName(const std::string& s) {
    if (s.empty() || s.size() > 255) return false;
    size_t parts = 0;
    size_t pos = 0;
    // The <= gives a trailing dot one more round: for "a.b." pos reaches 4, the size, the part
    // found is empty and the name is refused.
    while (pos <= s.size()) {
        size_t end = s.find('.', pos);
        if (end == std::string::npos) end = s.size();
        if (end == pos) return false;
        if (!std::isalpha(static_cast<unsigned char>(s[pos]))) return false;
        for (size_t i = pos + 1; i < end; ++i) {
            auto c = static_cast<unsigned char>(s[i]);
            if (!std::isalnum(c) && c != '_') return false;
        }
        ++parts;
        pos = end + 1;
    }
    return parts >= 2;
}

bool MoreGame::FromJson(const nlohmann::json& j, MoreGame& out, std::string& why) {
    // Starts from the defaults, so a reused record carries nothing over from an earlier entry.
    out = MoreGame();
    if (!j.is_object()) {
        why = "not an object";
        return false;
    }
    if (!readInt(j, "id", out.id) || out.id < 0) {
        why = "no whole-number id of 0 or more";
        return false;
    }
    readStr(j, "pkg_name", out.pkg_name);
    readStr(j, "name", out.name);
    readInt(j, "game_type", out.game_type);
    readInt(j, "game_group", out.game_group);
    readInt(j, "version", out.version);
    readInt(j, "bg_img_1", out.bg_img_1);
    readInt(j, "bg_img_2", out.bg_img_2);
    readInt(j, "img", out.img);
    readInt(j, "_ClickNum", out._ClickNum);
    return true;
}

std::vector<MoreGame> MoreGame::ListFromJson(const nlohmann::json& arr, const std::string& what) {
    std::vector<MoreGame> out;
    if (!arr.is_array()) return out;
    for (size_t i = 0; i < arr.size(); ++i) {
        MoreGame g;
        std::string why;
        if (MoreGame::FromJson(arr[i], g, why)) out.push_back(std::move(g));
        else engine::Log::Warning("MoreGame: " + what + " entry " + std::to_string(i) + " skipped: " + why);
    }
    return out;
}

namespace {
// Shared by both JSON types; ordered_json keeps this field order, while plain json sorts by key.
// The keys must stay equal to those FromJson reads, or stored values are lost on the next load.
template <class J>
void WriteMoreGame(J& j, const MoreGame& g) {
    j = J{{"id", g.id},
          {"pkg_name", g.pkg_name},
          {"name", g.name},
          {"game_type", g.game_type},
          {"game_group", g.game_group},
          {"version", g.version},
          {"bg_img_1", g.bg_img_1},
          {"bg_img_2", g.bg_img_2},
          {"img", g.img},
          {"_ClickNum", g._ClickNum}};
}
}  // namespace

void to_json(nlohmann::json& j, const MoreGame& g) { WriteMoreGame(j, g); }
void to_json(nlohmann::ordered_json& j, const MoreGame& g) { WriteMoreGame(j, g); }
