#pragma once
#include <type_traits>

#include "engine/Json.h"

// A stored record's JSON: written member by member in the order listed
// (which is the declaration order) into any JSON object type, so that an
// order-keeping one (nlohmann::ordered_json) keeps it; read by name, with
// missing members keeping their defaults, so records written in any order
// (older builds wrote them sorted by name) read back the same.
#define JSON_RECORD(Type, ...)                                                                              \
    template <class BasicJsonType,                                                                          \
              std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>             \
    void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                            \
    }                                                                                                       \
    inline void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {                   \
        Type nlohmann_json_default_obj;                                                                     \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))             \
    }
