/*
 * Checks BigData through its two words, its text forms, its bit length and the box text looked up
 * by that length. The first three need nothing but the values themselves. The last one also needs
 * a table file, so it points engine::Resources at a temporary folder and has BoxNumManager drop
 * its rows before and after.
 */
#include "framework/util/BigData.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/util/BoxNumManager.h"

TEST(BigData, ConstructionFromTextAndInteger) {
    BigData e18("1000000000000000000");
    EXPECT_EQ(e18._Value1, 1);
    EXPECT_EQ(e18._Value2, 0);
    EXPECT_EQ(e18.ToLongNum(false), "1000000000000000000");
    EXPECT_EQ(e18.ToShortNum(), "1Qi");

    BigData small("123");
    EXPECT_EQ(small, BigData(123));
    EXPECT_FALSE(BigData("124") == BigData(123));

    // A part that does not parse gives 0 in that word only.
    BigData badLow("7abc");
    EXPECT_EQ(badLow, BigData(0));
    BigData badHigh("x5000000000000000042");
    EXPECT_EQ(badHigh._Value1, 0);
    EXPECT_EQ(badHigh._Value2, 42);
    // 40 digits: the high part overflows a 64-bit word.
    BigData huge(std::string(40, '9'));
    EXPECT_EQ(huge._Value1, 0);
    EXPECT_EQ(huge._Value2, 999999999999999999);

    // Made from an integer, the low word is not normalised.
    BigData big(INT64_MAX);
    EXPECT_EQ(big._Value1, 0);
    EXPECT_EQ(big.ToLongNum(true), "9,223,372,036,854,775,807");
    // The text splits into 9 and 223372036854775807, while the integer sits whole in the low word,
    // and equality compares word by word.
    EXPECT_FALSE(big == BigData("9223372036854775807"));  // same value, other words
}

// Short forms cut and never round, so 999999 gives "999K". The last row has 31 digits: the group
// is capped at 9, which leaves the four-digit head "1,234".
TEST(BigData, TextForms) {
    struct Case {
        const char* digits;
        const char* shortNum;
        const char* longNum;
    } cases[] = {
        {"0", "0", "0"},
        {"999", "999", "999"},
        {"1000", "1K", "1,000"},
        {"1999", "1K", "1,999"},
        {"999999", "999K", "999,999"},
        {"1000000", "1M", "1,000,000"},
        {"1234567", "1M", "1,234,567"},
        {"123456789012", "123B", "123,456,789,012"},
        {"1234567890123", "1T", "1,234,567,890,123"},
        {"1234567890123456", "1Q", "1,234,567,890,123,456"},
        {"1000000000000000001", "1Qi", "1,000,000,000,000,000,001"},
        {"1234567890123456789012", "1Sx", "1,234,567,890,123,456,789,012"},
        {"1234567890123456789012345", "1Sp", "1,234,567,890,123,456,789,012,345"},
        {"5000000000000000000000000000", "5Oc", "5,000,000,000,000,000,000,000,000,000"},
        {"1234000000000000000000000000000", "1,234Oc", "1,234,000,000,000,000,000,000,000,000,000"},
    };
    for (const Case& c : cases) {
        BigData v(c.digits);
        EXPECT_EQ(v.ToLongNum(false), c.digits);
        EXPECT_EQ(v.ToShortNum(), c.shortNum) << c.digits;
        EXPECT_EQ(v.ToLongNum(true), c.longNum) << c.digits;
    }
    EXPECT_EQ(BigData(123).ToLongNum(true), "123");
    EXPECT_EQ(BigData(123456).ToLongNum(true), "123,456");
}

// Zero still counts one halving, so it shares index 1 with one. The values from 10^18 up have a
// high word and check the carry between the words.
TEST(BigData, IndexIsTheBitLength) {
    struct Case {
        BigData v;
        int32_t index;
    } cases[] = {
        {BigData(0), 1},
        {BigData(1), 1},
        {BigData(2), 2},
        {BigData(3), 2},
        {BigData(4), 3},
        {BigData(2048), 12},
        {BigData(INT64_MAX), 63},
        {BigData("1000000000000000000"), 60},       // 10^18 < 2^60
        {BigData("1152921504606846976"), 61},       // 2^60
        {BigData("1152921504606846975"), 60},       // 2^60 - 1 across both words
        {BigData("100000000000000000000000000000"), 97},  // 10^29
    };
    for (const Case& c : cases) EXPECT_EQ(c.v.GetIndex(), c.index) << c.v.ToLongNum(false);
}

TEST(BigData, BoxNumTextComesFromTheTableByIndex) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("pp-boxnum-" + std::to_string(::getpid()));
    fs::create_directories(root / "cfg");
    // Two heading lines come before the rows. Index 3 is left out on purpose, to cover a failed
    // lookup.
    std::ofstream(root / "cfg" / "BoxNum.txt") << "编号\t显示\n_ID\t_Data\n1\t1\n2\t2\n12\t2K\n";
    std::string oldRoot = engine::Resources::Root();
    engine::Resources::SetRoot(root.string());
    engine::Log::SetConsoleEnabled(false);
    // Drops rows loaded from another root, so the lookups below read this file.
    BoxNumManager::instance().Unload();

    EXPECT_EQ(BigData(2048)._BoxNum(), "2K");
    EXPECT_EQ(BigData(3)._BoxNum(), "2");
    EXPECT_EQ(BoxNumManager::GetSingleData(12)->_Data, "2K");
    EXPECT_EQ(BigData(4)._BoxNum(), "");  // no row for index 3

    engine::Log::SetConsoleEnabled(true);
    engine::Resources::SetRoot(oldRoot);
    // Unloaded once more after the root is restored, so later tests do not see these rows.
    BoxNumManager::instance().Unload();
    fs::remove_all(root);
}
