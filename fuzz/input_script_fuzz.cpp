// Input scripts replayed by the headless host.
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/InputScript.h"
#include "fuzz/Quiet.h"

// Asks for everything due at the script's last time in one call, then resets the shared input
// state before the next input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    std::vector<std::string> errors;
    auto script = engine::InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), &errors);
    script.TakeDue(script.lastTimeMs());
    engine::Input::Reset();
    return 0;
}
