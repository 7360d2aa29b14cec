#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Base64 {
    static std::string Encode(std::string_view bytes);
    // Nothing when the text is not valid Base64 (whitespace is skipped).
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
