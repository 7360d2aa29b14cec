/*
 * Fixes the exact output of composite formatting, number text and the integer helpers. Formats
 * that cannot be filled are checked for two things: the text that remains and the number of log
 * entries. LogCounter listens to the engine log for the length of its scope and also keeps the
 * console quiet, so a test creates one where it wants to count.
 */
#include "framework/util/StringFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "framework/util/CSharpMath.h"

namespace {
// Counts warnings while a test runs.
struct LogCounter {
    LogCounter() {
        engine::Log::SetConsoleEnabled(false);
        // The callback holds this object's address, so the counter must stay where it was built
        // until the destructor removes the callback.
        id = engine::Log::AddCallback([this](const std::string&, const std::string&, engine::LogLevel l) {
            // Everything above plain information counts, which lets the division test count errors
            // with the same helper.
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

TEST(StringFormat, FillsPlaceholdersInAnyOrder) {
    EXPECT_EQ(StringFormat::Format("当前等级{0},无法解锁{1}", 7, "水"), "当前等级7,无法解锁水");
    EXPECT_EQ(StringFormat::Format("{1}{0}{1}", "a", std::string("b")), "bab");
    EXPECT_EQ(StringFormat::Format("{{{0}}}", int64_t{-12}), "{-12}");
    // A width of 4 pads a single digit with three spaces, in front of it or behind it depending on
    // the sign.
    EXPECT_EQ(StringFormat::Format("[{0,4}|{0,-4}]", 5), "[   5|5   ]");
    EXPECT_EQ(StringFormat::Format("no args"), "no args");
    EXPECT_EQ(StringFormat::Format("{0} {1} {2}", true, 'x', uint8_t{200}), "True x 200");
}

TEST(StringFormat, BadFormatsAreKeptAndLoggedNeverThrown) {
    struct Case {
        const char* format;
        const char* want;
    } cases[] = {
        {"{2} of {0}", "{2} of a"},   // index past the arguments
        {"open {0", "open {0"},       // unclosed
        {"stray } brace", "stray } brace"},
        {"{x}{-1}{}", "{x}{-1}{}"},
        {"{0,abc}", "{0,abc}"},
        {"{0:D3}", "a"},             // format strings are not applied
    };
    for (const Case& c : cases) {
        // A fresh counter for each case keeps the counts apart.
        LogCounter log;
        EXPECT_EQ(StringFormat::Format(c.format, "a"), c.want) << c.format;
        // One entry is expected however many placeholders are bad: "{x}{-1}{}" has three and still
        // logs once.
        EXPECT_EQ(log.count, 1) << c.format;
    }
    LogCounter log;
    EXPECT_EQ(StringFormat::Format("{0}", "fine"), "fine");
    EXPECT_EQ(log.count, 0);
}

// The values sit on both sides of the layout limits: 0.0001 is still plain while 0.00001 takes an
// exponent, and 1e15 is the first power of ten that does.
TEST(StringFormat, NumbersAreWrittenAsTheGameShowsThemInAnyLocale) {
    EXPECT_EQ(StringFormat::ToText(0.5), "0.5");
    EXPECT_EQ(StringFormat::ToText(0.1f), "0.1");
    EXPECT_EQ(StringFormat::ToText(100000.0), "100000");
    EXPECT_EQ(StringFormat::ToText(1e15), "1E+15");
    EXPECT_EQ(StringFormat::ToText(123456.75), "123456.75");
    EXPECT_EQ(StringFormat::ToText(0.0001), "0.0001");
    EXPECT_EQ(StringFormat::ToText(0.00001), "1E-05");
    EXPECT_EQ(StringFormat::ToText(-2.5), "-2.5");
    EXPECT_EQ(StringFormat::ToText(INT32_MIN), "-2147483648");
}

// Halves are tried on both sides of zero because Round starts from floor: -2.5 has floor -3, which
// is odd, so the result is -2.
TEST(CSharpMath, RoundsHalfToEvenAndDividesSafely) {
    struct Case {
        double in, out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0}};
    for (const Case& c : cases) EXPECT_EQ(CSharpMath::Round(c.in), c.out) << c.in;
    EXPECT_EQ(CSharpMath::RoundToInt(1e12), INT32_MAX);
    // Truncation toward zero gives -3 with remainder -1, and -3 * 2 - 1 is -7 again; rounding down
    // would give -4 and 1.
    EXPECT_EQ(CSharpMath::Div(-7, 2), -3);
    EXPECT_EQ(CSharpMath::Mod(-7, 2), -1);
    EXPECT_EQ(CSharpMath::Div(INT32_MIN, -1), INT32_MIN);
    LogCounter log;
    EXPECT_EQ(CSharpMath::Div(5, 0), 0);
    EXPECT_EQ(CSharpMath::Mod(int64_t{5}, int64_t{0}), 0);
    // One error comes from the 32-bit division and one from the 64-bit remainder.
    EXPECT_EQ(log.count, 2);
}
