/*
 * Pins down the stored text format and how damaged or reordered text reads back. Values go through
 * toJson, the exact text is compared, and fromJson turns it, or hand-written variants, into values
 * again. Slot serves as a record with JSON_RECORD, LogCounter counts log lines that are not Info,
 * and the Serialization tests check the list and dictionary wrappers on top of the same calls.
 */
#include "framework/save/JsonUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "framework/save/JsonRecord.h"
#include "framework/save/Serialization.h"

namespace {
struct Slot {
    int32_t id = 0;
    std::string name;
    std::vector<int32_t> cells;
};
// Must sit in the namespace of Slot, because the JSON library finds to_json and from_json by
// argument-dependent lookup. The member order here is the order in the text.
JSON_RECORD(Slot, id, name, cells)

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
    // The typed null selects the pointer overload, which writes "null" without dereferencing.
    const std::vector<int32_t>* none = nullptr;
    EXPECT_EQ(JsonUtil::toJson(none), "null");
    EXPECT_EQ(JsonUtil::toJson(std::optional<std::vector<int32_t>>()), "null");
    EXPECT_EQ(JsonUtil::fromJson<std::optional<std::vector<int32_t>>>("null"), std::nullopt);
    EXPECT_EQ(JsonUtil::toJson(std::vector<int32_t>{}), "[]");
    // An empty list is a value, unlike "null" above, so the optional is filled.
    auto empty = JsonUtil::fromJson<std::optional<std::vector<int32_t>>>("[]");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    std::vector<int32_t> seven{1, -2, 3, 40, 5, 6, 2147483647};
    EXPECT_EQ(JsonUtil::toJson(seven), "[1,-2,3,40,5,6,2147483647]");
    EXPECT_EQ(JsonUtil::fromJson<std::vector<int32_t>>(JsonUtil::toJson(seven)), seven);
    std::vector<std::string> words{"水", "a\"b", ""};
    // The quote is escaped, while the non-ASCII character stays as raw UTF-8 because Dump does not
    // ask for ASCII output.
    EXPECT_EQ(JsonUtil::toJson(words), "[\"水\",\"a\\\"b\",\"\"]");
    EXPECT_EQ(JsonUtil::fromJson<std::vector<std::string>>(JsonUtil::toJson(words)), words);
}

TEST(JsonUtil, RecordsRoundTripAndMissingMembersKeepDefaults) {
    std::vector<Slot> slots{{1, "one", {1, 2}}, {2, "two", {}}};
    std::string text = JsonUtil::toJson(slots);
    // cells stands last, as declared; a key-sorted object would write it first.
    EXPECT_EQ(text, R"([{"id":1,"name":"one","cells":[1,2]},{"id":2,"name":"two","cells":[]}])");
    auto back = JsonUtil::fromJson<std::vector<Slot>>(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].name, "one");
    EXPECT_EQ(back[0].cells, (std::vector<int32_t>{1, 2}));
    // extra matches no member and is ignored; the absent name keeps its default.
    Slot partial = JsonUtil::fromJson<Slot>(R"({"id":9,"extra":true})");
    EXPECT_EQ(partial.id, 9);
    EXPECT_EQ(partial.name, "");
}

TEST(JsonUtil, BadTextGivesTheFallbackWithALogLine) {
    const std::vector<int32_t> fallback{7};
    // Brackets balance, but 100 levels exceed the limit of 64, so TooDeep stops it before the
    // parser.
    std::string deep = std::string(100, '[') + std::string(100, ']');
    // In order: cut-off array, cut-off object, empty text, a string among integers, an object
    // where a list is wanted, too deep, and 9 MiB of blanks against the 8 MiB limit.
    for (const std::string& bad : {std::string("[1,2"), std::string("{\"data\":"), std::string(""), std::string("[1,\"x\"]"),
                                   std::string("{\"a\":1}"), deep, std::string(9u << 20, ' ')}) {
        LogCounter log;
        EXPECT_EQ(JsonUtil::fromJson<std::vector<int32_t>>(bad, fallback), fallback) << bad.substr(0, 20);
        EXPECT_GE(log.count, 1) << bad.substr(0, 20);
    }
    LogCounter log;
    // The text parses, but a string cannot become int32_t; get throws and the fallback Slot with
    // id 0 comes back.
    EXPECT_EQ(JsonUtil::fromJson<Slot>("{\"id\":\"nine\"}").id, 0);
    EXPECT_EQ(JsonUtil::fromJson<int32_t>("garbage", -1), -1);
    EXPECT_EQ(log.count, 2);
}

TEST(Serialization, ListShapeIsOneTargetMember) {
    Serialization<int32_t> s(std::vector<int32_t>{3, 4});
    EXPECT_EQ(JsonUtil::toJson(s), R"({"target":[3,4]})");
    EXPECT_EQ(JsonUtil::fromJson<Serialization<int32_t>>(R"({"target":[5]})").ToList(), std::vector<int32_t>{5});
    // A missing target reads as an empty list.
    EXPECT_TRUE(JsonUtil::fromJson<Serialization<int32_t>>("{}").ToList().empty());
}

TEST(Serialization, DictionaryShapeIsPairedKeysAndValues) {
    Serialization<int32_t, int32_t> d(std::map<int32_t, int32_t>{{5, 7}, {9, 1}});
    std::string text = JsonUtil::toJson(d);
    EXPECT_EQ(text, R"({"keys":[5,9],"values":[7,1]})");
    EXPECT_EQ((JsonUtil::fromJson<Serialization<int32_t, int32_t>>(text).ToDictionary()),
              (std::map<int32_t, int32_t>{{5, 7}, {9, 1}}));
    // Lists of unequal length pair up to the shorter one: three keys with two values lose key 3,
    // and one key with two values loses 20.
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

// Members are written in declaration order, nested records and wrappers
// included; records stored sorted by name (as older builds wrote them) or in
// any other order read back the same.
TEST(Serialization, MembersInDeclarationOrderAndSortedRecordsStillRead) {
    Serialization<Slot> list(std::vector<Slot>{{7, "z", {2}}});
    EXPECT_EQ(JsonUtil::toJson(list), R"({"target":[{"id":7,"name":"z","cells":[2]}]})");
    Serialization<std::string, Slot> dict(std::map<std::string, Slot>{{"k", {1, "a", {}}}});
    EXPECT_EQ(JsonUtil::toJson(dict), R"({"keys":["k"],"values":[{"id":1,"name":"a","cells":[]}]})");

    struct Case {
        const char* json;
        Slot want;
    } cases[] = {
        {R"({"target":[{"cells":[2],"id":7,"name":"z"}]})", {7, "z", {2}}},  // sorted, as stored before
        {R"({"target":[{"id":7,"name":"z","cells":[2]}]})", {7, "z", {2}}},  // declaration order
        {R"({"target":[{"name":"z","cells":[2],"id":7}]})", {7, "z", {2}}},
        {R"({"target":[{"name":"z"}]})", {0, "z", {}}},
    };
    for (const Case& c : cases) {
        auto got = JsonUtil::fromJson<Serialization<Slot>>(c.json).ToList();
        // Stops the test on a wrong size, since got[0] below needs one element.
        ASSERT_EQ(got.size(), 1u) << c.json;
        EXPECT_EQ(got[0].id, c.want.id) << c.json;
        EXPECT_EQ(got[0].name, c.want.name) << c.json;
        EXPECT_EQ(got[0].cells, c.want.cells) << c.json;
    }
    // values stands before keys: members are found by name, so their order in the text does not
    // matter.
    auto sortedDict = JsonUtil::fromJson<Serialization<int32_t, int32_t>>(R"({"values":[7],"keys":[5]})");
    EXPECT_EQ(sortedDict.ToDictionary(), (std::map<int32_t, int32_t>{{5, 7}}));
}
