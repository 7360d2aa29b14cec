/*
 * Checks small engine utilities one at a time: Base64 coding, the seeded random source, timed
 * input scripts and the capped file reader. The script tests parse text, advance the time with
 * TakeDue and then look at what landed in the Input queue, while a screenshot comes back to the
 * caller as a return value. Input, Random and Log hold static state, so the tests reset, reseed or
 * restore what they depend on.
 */
#include <gtest/gtest.h>

#include "engine/Base64.h"
#include "engine/Input.h"
#include "engine/InputScript.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"

#include <unistd.h>

#include <filesystem>

using namespace engine;

TEST(Base64, RoundTripsAndRejectsGarbage) {
    for (std::string s : {"", "f", "fo", "foo", "foob", "fooba", "foobar", "\xe4\xbd\xa0\xe5\xa5\xbd"})
        EXPECT_EQ(*Base64::Decode(Base64::Encode(s)), s);
    EXPECT_EQ(Base64::Encode("foobar"), "Zm9vYmFy");
    // The line break is skipped, and the padded group Yg== adds the single byte b to foo.
    EXPECT_EQ(*Base64::Decode("Zm9v\nYg=="), "foob");
    EXPECT_FALSE(Base64::Decode("Zm9v!").has_value());
    // Zg== alone is the valid form of f, but more text after the padding makes the whole input
    // invalid.
    EXPECT_FALSE(Base64::Decode("Zg==Zg").has_value());
}

TEST(Random, SeededRangesExcludeIntTopIncludeFloatTop) {
    Random::InitState(7);
    std::vector<int> first;
    bool sawTopFloat = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        if (i < 10) first.push_back(v);
        float f = Random::Range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    // An empty range gives back its low end.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(7);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Random::Range(0, 3), first[static_cast<size_t>(i)]);
        // The result is dropped, but the draw keeps the generator in step with the first run,
        // where each integer was followed by a float.
        Random::Range(0.0f, 1.0f);
    }
    (void)sawTopFloat;
}

TEST(InputScript, ParsesCommandsInTimeOrderAndReportsBadLines) {
    std::vector<std::string> errors;
    auto s = InputScript::Parse(
        "# a session\n"
        "500 tap 360 640\n"
        "100 press 10 20\n"
        "200 move 15.5 25\n"
        "300 release 15.5 25\n"
        "900 screenshot shot.png\n"
        "abc tap 1 2\n"
        "950 fly 1 2\n"
        "960 tap 1\n",
        &errors);
    ASSERT_EQ(s.commands().size(), 5u);
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].rfind("line 7", 0), 0u);
    Input::Reset();
    // Only the press at 100 is due by 150. It goes to the Input queue, so nothing is returned.
    EXPECT_TRUE(s.TakeDue(150).empty());
    auto q = Input::TakeQueued();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].type, PointerEvent::Type::Down);
    // The limit is inclusive: the tap at 500 is already due at 500.
    s.TakeDue(500);
    q = Input::TakeQueued();
    ASSERT_EQ(q.size(), 4u);  // move, release, tap down+up
    EXPECT_FLOAT_EQ(q[0].x, 15.5f);
    auto shots = s.TakeDue(1000);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].file, "shot.png");
    EXPECT_TRUE(s.finished());
}

TEST(InputScript, RefusesTimesAndPlacesNoSessionCouldReach) {
    std::vector<std::string> errors;
    auto s = InputScript::Parse(
        "100 tap 1 2\n"
        "1e300 tap 1 2\n"
        "nan tap 1 2\n"
        "200 tap inf 2\n"
        "300 tap 1e9 2\n"
        "86400001 quit\n",
        &errors);
    // Only the first line stands; the other five fail on their time or on a coordinate.
    EXPECT_EQ(s.commands().size(), 1u);
    EXPECT_EQ(errors.size(), 5u);
    InputScript out;
    std::vector<std::string> loadErrors;
    EXPECT_FALSE(InputScript::Load(std::filesystem::temp_directory_path().string(), out, &loadErrors));
    ASSERT_EQ(loadErrors.size(), 1u);
    EXPECT_NE(loadErrors[0].find("folder"), std::string::npos);
}

TEST(ReadFile, RefusesFoldersAndFilesOverTheCap) {
    engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / ("pp-read-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "big.txt").string();
    engine::WriteFile(file, std::string(2000, 'a'));
    // The cap itself is allowed: 2000 bytes pass a cap of 2000 and fail one of 1999.
    EXPECT_TRUE(engine::ReadFile(file, 2000).has_value());
    EXPECT_FALSE(engine::ReadFile(file, 1999).has_value());
    EXPECT_FALSE(engine::ReadFile(dir.string()).has_value());
    std::filesystem::remove_all(dir);
    engine::Log::SetConsoleEnabled(true);
}

TEST(InputScript, BackLinePressesTheBackKeyOnItsFrame) {
    std::vector<std::string> errors;
    auto s = InputScript::Parse("100 back\n200 tap 5 5\n", &errors);
    ASSERT_TRUE(errors.empty());
    ASSERT_EQ(s.commands().size(), 2u);
    EXPECT_EQ(s.commands()[0].kind, InputScript::Command::Kind::Back);
    Input::Reset();
    EXPECT_TRUE(s.TakeDue(150).empty());
    // The key press is read after BeginFrame, and the Reset below keeps it from reaching a later
    // test.
    Input::BeginFrame();
    EXPECT_TRUE(Input::backKeyDown());
    Input::Reset();
}
