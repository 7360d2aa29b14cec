// Stored JSON: the parser with its limits and the list, dictionary and task shapes read from it.
#include <string>

#include "engine/Json.h"
#include "framework/save/JsonUtil.h"
#include "framework/save/Serialization.h"
#include "fuzz/Quiet.h"
#include "shell/tasks/TaskData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::ParseJson(text, "fuzz");
    JsonUtil::fromJson<Serialization<int32_t>>(text);
    JsonUtil::fromJson<Serialization<std::string>>(text);
    JsonUtil::fromJson<Serialization<std::string, int32_t>>(text);
    JsonUtil::fromJson<Serialization<int32_t, int32_t>>(text);
    JsonUtil::fromJson<Serialization<TaskData>>(text);
    return 0;
}
