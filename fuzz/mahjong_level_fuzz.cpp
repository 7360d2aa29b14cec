// Mahjong level files: reading, placing and dealing a level.
#include <string>

#include "fuzz/Quiet.h"
#include "games/mahjong/model/LevelCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    std::string text(reinterpret_cast<const char*>(data), size);
    if (Mahjong::LevelCheck::Check(text).empty()) Mahjong::LevelCheck::Deals(text);
    return 0;
}
