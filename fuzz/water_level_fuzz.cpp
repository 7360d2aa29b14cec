// Water-sort level rows: the bottle description of one row.
#include <string>

#include "fuzz/Quiet.h"
#include "games/water/model/Levels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    std::string text(reinterpret_cast<const char*>(data), size);
    // The first line is the bottle count, the rest the description.
    Levels row;
    size_t nl = text.find('\n');
    row.Count = nl == std::string::npos ? 0 : std::atoi(text.substr(0, nl).c_str());
    row.Desc = nl == std::string::npos ? text : text.substr(nl + 1);
    row.GetWater();
    row.Fault();
    return 0;
}
