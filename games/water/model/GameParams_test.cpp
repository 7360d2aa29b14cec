/*
 * Checks which row a level plays and how progress survives storing and reading. A map or a lambda
 * stands in for the persistence cache, which works because FromStored takes its reader as a
 * function. The fields are static and outlive each test, so the tests that inspect them first call
 * FromStored, which overwrites all four.
 */
#include "games/water/model/GameParams.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "games/water/model/LogCapture.h"

namespace {

using WaterSort::GameParams;

TEST(GameParams, LevelsPastTheLastRowCycleThroughTheLastThousand) {
    struct Case {
        int32_t lv, row;
    };
    // Level 3000 still plays its own row. From 3001 on the row is the remainder by 1000 plus 2000,
    // so 3001 gives 2001, and 4000 gives 2000 rather than 3000.
    for (const Case& c : {Case{1, 1}, Case{2999, 2999}, Case{3000, 3000}, Case{3001, 2001}, Case{3999, 2999},
                          Case{4000, 2000}, Case{4001, 2001}, Case{5999, 2999}})
        EXPECT_EQ(GameParams::CfgKey(c.lv), c.row) << c.lv;
}

TEST(GameParams, ReadsDefaultsWhenNothingIsStored) {
    // Returning the given default imitates an empty store. The two free counts then become 5 and 3
    // instead of their initial 0.
    GameParams::FromStored([](const char*, int32_t def) { return def; });
    EXPECT_EQ(GameParams::_CurLv, 1);
    EXPECT_EQ(GameParams::_RewardLv, 0);
    EXPECT_EQ(GameParams::_FreeBackNum, 5);
    EXPECT_EQ(GameParams::_FreeAddNum, 3);
}

TEST(GameParams, StoredValuesRoundTripUnderTheirKeys) {
    // The stored 0 matters: it must be read as a real value and not be replaced by the default 5.
    std::map<std::string, int32_t> store{{"WaterSort._CurLv", 42}, {"WaterSort._RewardLv", 14},
                                         {"WaterSort.BackKey", 0}, {"WaterSort.AddKey", 9}};
    auto read = [&](const char* key, int32_t def) {
        auto it = store.find(key);
        return it == store.end() ? def : it->second;
    };
    GameParams::FromStored(read);
    EXPECT_EQ(GameParams::_CurLv, 42);
    EXPECT_EQ(GameParams::_RewardLv, 14);
    EXPECT_EQ(GameParams::_FreeBackNum, 0);
    EXPECT_EQ(GameParams::_FreeAddNum, 9);

    GameParams::_CurLv = 43;
    std::map<std::string, int32_t> written;
    // Comparing whole maps catches a missing key, an extra key or two swapped values, not just the
    // changed level.
    for (const auto& s : GameParams::ToStored()) written[s.key] = s.value;
    store["WaterSort._CurLv"] = 43;
    EXPECT_EQ(written, store);
}

TEST(GameParams, ImpossibleStoredValuesFallBackAloneAndAreLogged) {
    WaterSort::LogCapture log;
    // Two values are out of range and two are valid, so the test shows that one bad value does not
    // reset its neighbours.
    std::map<std::string, int32_t> store{{"WaterSort._CurLv", 0}, {"WaterSort._RewardLv", 7},
                                         {"WaterSort.BackKey", -3}, {"WaterSort.AddKey", 2}};
    GameParams::FromStored([&](const char* key, int32_t def) { return store.count(key) ? store[key] : def; });
    EXPECT_EQ(GameParams::_CurLv, 1);
    EXPECT_EQ(GameParams::_RewardLv, 7);
    EXPECT_EQ(GameParams::_FreeBackNum, 5);
    EXPECT_EQ(GameParams::_FreeAddNum, 2);
    EXPECT_TRUE(log.Has("WaterSort._CurLv"));
    EXPECT_TRUE(log.Has("WaterSort.BackKey"));
    // Exactly two errors: the valid values 7 and 2 must not be logged.
    EXPECT_EQ(log.errors.size(), 2u);
}

}  // namespace
