#include "framework/save/JsonUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "framework/save/Serialization.h"

namespace {
struct Slot {
    int32_t id = 0;
    std::string name;
    std::vector<int32_t> cells;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Slot, id, name, cells)

struct LogCounter {
    LogCounter() {
        engine::Log::SetConsoleEnabled(false);
        id = engine::Log::AddCallback([this](const std::string&, const std::string&, engine::LogLevel l) {
            if (l != engine::LogLevel::Info) ++count;
        });
    }
    ~LogCounter() {
        engine::Log::RemoveCallback(id);
        engine::Log::SetConsoleEnabled(true);
    }
    int id = 0;
    int count = 0;
};
}  // namespace

TEST(JsonUtil, ListsAreBareArrays) {
    const std::vector<int32_t>* none = nullptr;
    EXPECT_EQ(JsonUtil::toJson(none), "null");
    EXPECT_EQ(JsonUtil::toJson(std::optional<std::vector<int32_t>>()), "null");
    EXPECT_EQ(JsonUtil::fromJson<std::optional<std::vector<int32_t>>>("null"), std::nullopt);
    EXPECT_EQ(JsonUtil::toJson(std::vector<int32_t>{}), "[]");
    auto empty = JsonUtil::fromJson<std::optional<std::vector<int32_t>>>("[]");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    std::vector<int32_t> seven{1, -2, 3, 40, 5, 6, 2147483647};
    EXPECT_EQ(JsonUtil::toJson(seven), "[1,-2,3,40,5,6,2147483647]");
    EXPECT_EQ(JsonUtil::fromJson<std::vector<int32_t>>(JsonUtil::toJson(seven)), seven);
    std::vector<std::string> words{"水", "a\"b", ""};
    EXPECT_EQ(JsonUtil::toJson(words), "[\"水\",\"a\\\"b\",\"\"]");
    EXPECT_EQ(JsonUtil::fromJson<std::vector<std::string>>(JsonUtil::toJson(words)), words);
}

TEST(JsonUtil, RecordsRoundTripAndMissingMembersKeepDefaults) {
    std::vector<Slot> slots{{1, "one", {1, 2}}, {2, "two", {}}};
    std::string text = JsonUtil::toJson(slots);
    EXPECT_EQ(text, R"([{"cells":[1,2],"id":1,"name":"one"},{"cells":[],"id":2,"name":"two"}])");
    auto back = JsonUtil::fromJson<std::vector<Slot>>(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].name, "one");
    EXPECT_EQ(back[0].cells, (std::vector<int32_t>{1, 2}));
    Slot partial = JsonUtil::fromJson<Slot>(R"({"id":9,"extra":true})");
    EXPECT_EQ(partial.id, 9);
    EXPECT_EQ(partial.name, "");
}

TEST(JsonUtil, BadTextGivesTheFallbackWithALogLine) {
    const std::vector<int32_t> fallback{7};
    std::string deep = std::string(100, '[') + std::string(100, ']');
    for (const std::string& bad : {std::string("[1,2"), std::string("{\"data\":"), std::string(""), std::string("[1,\"x\"]"),
                                   std::string("{\"a\":1}"), deep, std::string(9u << 20, ' ')}) {
        LogCounter log;
        EXPECT_EQ(JsonUtil::fromJson<std::vector<int32_t>>(bad, fallback), fallback) << bad.substr(0, 20);
        EXPECT_GE(log.count, 1) << bad.substr(0, 20);
    }
    LogCounter log;
    EXPECT_EQ(JsonUtil::fromJson<Slot>("{\"id\":\"nine\"}").id, 0);
    EXPECT_EQ(JsonUtil::fromJson<int32_t>("garbage", -1), -1);
    EXPECT_EQ(log.count, 2);
}

TEST(Serialization, ListShapeIsOneTargetMember) {
    Serialization<int32_t> s(std::vector<int32_t>{3, 4});
    EXPECT_EQ(JsonUtil::toJson(s), R"({"target":[3,4]})");
    EXPECT_EQ(JsonUtil::fromJson<Serialization<int32_t>>(R"({"target":[5]})").ToList(), std::vector<int32_t>{5});
    EXPECT_TRUE(JsonUtil::fromJson<Serialization<int32_t>>("{}").ToList().empty());
}

TEST(Serialization, DictionaryShapeIsPairedKeysAndValues) {
    Serialization<int32_t, int32_t> d(std::map<int32_t, int32_t>{{5, 7}, {9, 1}});
    std::string text = JsonUtil::toJson(d);
    EXPECT_EQ(text, R"({"keys":[5,9],"values":[7,1]})");
    EXPECT_EQ((JsonUtil::fromJson<Serialization<int32_t, int32_t>>(text).ToDictionary()),
              (std::map<int32_t, int32_t>{{5, 7}, {9, 1}}));
    struct Case {
        const char* json;
        std::map<int32_t, int32_t> want;
    } cases[] = {
        {R"({"keys":[1,2,3],"values":[10,20]})", {{1, 10}, {2, 20}}},
        {R"({"keys":[1],"values":[10,20]})", {{1, 10}}},
        {R"({"keys":[1,1],"values":[10,20]})", {{1, 20}}},  // a repeated key keeps the later value
        {R"({})", {}},
        {R"({"keys":[],"values":[]})", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ((JsonUtil::fromJson<Serialization<int32_t, int32_t>>(c.json).ToDictionary()), c.want) << c.json;

    Serialization<std::string, std::vector<int32_t>> nested(
        std::map<std::string, std::vector<int32_t>>{{"a", {1}}, {"b", {}}});
    EXPECT_EQ((JsonUtil::fromJson<Serialization<std::string, std::vector<int32_t>>>(JsonUtil::toJson(nested)).ToDictionary()),
              nested.target);
}
