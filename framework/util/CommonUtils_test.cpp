/*
 * Checks the small static helpers for bit fields, permutations, grid mirroring, component lookup
 * and render layers. The pure functions are compared with worked values, while the others run on
 * small objects built inside the test. The permutation test seeds the engine's shared random
 * source itself, so it does not depend on what ran before it.
 */
#include "framework/util/CommonUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "framework/util/SceneObjectExtension.h"
#include "framework/util/ZqMathUtils.h"

// The cases cover both wrap directions of the shift and the sign handling. For example, -256 is
// 0xFFFFFF00; shifted right by 8 it becomes all ones, and the low four bits give 0xF.
TEST(CommonUtils, BitwiseUnpacksFieldsWithShiftsTakenModulo32) {
    struct Case {
        int32_t value, offset, num, want;
    } cases[] = {
        {0x1234, 8, 8, 0x12},
        {0x1234, 0, 8, 0x34},
        {0x1234, 40, 8, 0x12},   // offset 40 is offset 8
        {0x1234, 0, 32, 0},      // num 32 is num 0
        {-1, 4, 31, 0x7FFFFFFF},  // arithmetic shift keeps the sign bits
        {-256, 8, 4, 0xF},
        {0x1234, -24, 8, 0x12},  // -24 mod 32 is 8
    };
    for (const Case& c : cases) EXPECT_EQ(CommonUtils::Bitwise(c.value, c.offset, c.num), c.want) << c.value << " " << c.offset << " " << c.num;
}

TEST(CommonUtils, RandomNumIsAPermutationOwnedByTheCaller) {
    EXPECT_TRUE(CommonUtils::RandomNum(0).empty());
    EXPECT_TRUE(CommonUtils::RandomNum(-3).empty());
    EXPECT_EQ(CommonUtils::RandomNum(1), std::vector<int32_t>{0});
    // The seed fixes both draws below, so the check that they differ gives the same result on
    // every run.
    engine::Random::InitState(11);
    std::vector<int32_t> first = CommonUtils::RandomNum(20);
    std::vector<int32_t> kept = first;
    std::vector<int32_t> second = CommonUtils::RandomNum(20);
    EXPECT_EQ(first, kept);  // a later call does not change an earlier result
    EXPECT_NE(first, second);
    // After sorting, position i must hold i, which rules out duplicates, gaps and values outside 0
    // to 19.
    std::sort(second.begin(), second.end());
    for (int32_t i = 0; i < 20; ++i) EXPECT_EQ(second[static_cast<size_t>(i)], i);
    // The same seed must bring back the first list, which fails if the numbers come from another
    // random source.
    engine::Random::InitState(11);
    EXPECT_EQ(CommonUtils::RandomNum(20), first);  // drawn from the engine's seeded source
}

// In a grid 5 wide and 3 high, index 0 is row 0, column 0 and goes to row 2, index 10. Index 12 is
// row 2, column 2 and goes to row 0, index 2.
TEST(ZqMathUtils, SwitchUpDownMirrorsTheRow) {
    EXPECT_EQ(ZqMathf::ZqMathUtils::SwitchUpDown(0, 5, 3), 10);
    EXPECT_EQ(ZqMathf::ZqMathUtils::SwitchUpDown(12, 5, 3), 2);
    EXPECT_EQ(ZqMathf::ZqMathUtils::SwitchUpDown(7, 5, 3), 7);  // the middle row stays
    EXPECT_EQ(ZqMathf::ZqMathUtils::SwitchUpDown(3, 0, 3), 3);  // no grid, no crash
}

namespace {
struct Marker : engine::Component {};
}  // namespace

TEST(SceneObjectExtension, GetAddComponentAddsOnlyOnce) {
    engine::GameObject obj(nullptr, "o");
    Marker* a = SceneObjectExtension::GetAddComponent<Marker>(&obj);
    Marker* b = SceneObjectExtension::GetAddComponent<Marker>(&obj);
    EXPECT_NE(a, nullptr);
    // The same pointer and a count of one together show that the second call found the first
    // component and added nothing.
    EXPECT_EQ(a, b);
    EXPECT_EQ(obj.componentCount(), 1u);
}

TEST(CommonUtils, SetLayerCoversTheWholeTreeAndNothingElse) {
    auto outside = std::make_shared<gui::GComponent>();
    auto root = std::make_shared<gui::GComponent>();
    auto inner = std::make_shared<gui::GComponent>();
    auto leafA = std::make_shared<gui::GImage>();
    auto leafB = std::make_shared<gui::GImage>();
    // The root gets a parent of its own, so a change that leaked upwards would show on it.
    outside->AddChild(root);
    root->AddChild(inner);
    root->AddChild(leafA);
    // leafB sits two levels below the root, so the test fails if only direct children are visited.
    inner->AddChild(leafB);
    CommonUtils::SetLayer(root.get(), 8);
    for (gui::GObject* o : {static_cast<gui::GObject*>(root.get()), static_cast<gui::GObject*>(inner.get()),
                            static_cast<gui::GObject*>(leafA.get()), static_cast<gui::GObject*>(leafB.get())})
        EXPECT_EQ(o->renderLayer(), 8);
    // The parent keeps the layer it had when created, 0.
    EXPECT_EQ(outside->renderLayer(), 0);

    auto lone = std::make_shared<gui::GImage>();
    CommonUtils::SetLayer(lone.get(), 3);
    EXPECT_EQ(lone->renderLayer(), 3);
    CommonUtils::SetLayer(nullptr, 8);  // nothing to do, no crash
}
