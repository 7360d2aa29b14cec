// Locale files and the composite format that fills their placeholders.
#include <string>
#include <unordered_map>

#include "framework/lang/MutilLge.h"
#include "framework/util/StringFormat.h"
#include "fuzz/Quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    std::string text(reinterpret_cast<const char*>(data), size);
    std::unordered_map<std::string, std::string> kv;
    MutilLge::Read(text, kv, "fuzz");
    for (auto& [k, v] : kv) StringFormat::Format(v, 1, "two", 3.5);
    return 0;
}
