#include "games/mahjong/model/StaticTool.h"

#include <string_view>

#include "engine/Base64.h"
#include "engine/Log.h"

namespace Mahjong {

bool StaticTool::UnEncrypt(std::string& text) {
    const std::string_view marker = kMarker;
    if (text.find(marker) == std::string::npos) return true;
    std::string stripped;
    stripped.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, marker.size(), marker) == 0) {
            i += marker.size();
        } else {
            stripped.push_back(text[i++]);
        }
    }
    auto plain = engine::Base64::Decode(stripped);
    if (!plain) {
        engine::Log::Error("Mahjong: a wrapped text is not valid Base64; read as empty");
        text.clear();
        return false;
    }
    text = std::move(*plain);
    return true;
}

}  // namespace Mahjong
