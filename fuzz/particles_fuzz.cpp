// Particle effect files.
#include <string_view>

#include "engine/particles/EffectParser.h"
#include "fuzz/Quiet.h"

// The parser reads the input bytes through a view, without a copy; the result is dropped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    engine::EffectParser::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    return 0;
}
