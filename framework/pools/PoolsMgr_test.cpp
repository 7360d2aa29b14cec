/*
 * Checks pooling through the public calls: order of hand-out, double and stale returns, the size
 * limit and ownership. The tests share the one PoolsMgr::Inst(), whose pools and creators outlive
 * each test, so a test that needs a fresh pool picks a type no earlier test has taken from. UIFont
 * is used twice: the test without a creator has to run before the one that registers it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "framework/pools/PoolsMgr.h"

namespace {

// A pooled test object; the pool types used here belong to other layers'
// classes, which this test binary never loads.
template <PoolType T>
struct Item : IPool {
    // Static members of a template exist once per T, so each pool type counts its own calls.
    static int resets, disposes;
    int value = 0;
    bool idle = false;
    PoolType _PoolType() const override { return T; }
    void Reset() override { ++resets; value = 0; }
    // Only counts: PoolBase deletes the object right after this call.
    void Dispose() override { ++disposes; }
    bool _Reseted() const override { return idle; }
    void _Reseted(bool v) override { idle = v; }
};
template <PoolType T> int Item<T>::resets = 0;
template <PoolType T> int Item<T>::disposes = 0;

template <PoolType T>
void registerItem() {
    PoolsMgr::RegisterCreator(T, [] { return static_cast<IPool*>(new Item<T>()); });
}

struct LogCapture {
    std::vector<std::string> lines;
    int id;
    LogCapture() {
        engine::Log::SetConsoleEnabled(false);
        // The callback holds this, so the destructor removes it before lines is destroyed.
        id = engine::Log::AddCallback([this](const std::string& m, const std::string&, engine::LogLevel) { lines.push_back(m); });
    }
    ~LogCapture() {
        engine::Log::RemoveCallback(id);
        engine::Log::SetConsoleEnabled(true);
    }
    bool has(const std::string& part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST(PoolsMgr, HandsOutOldestIdleFirstAndCreatesOnlyWhenEmpty) {
    registerItem<PoolType::Huang>();
    // Registering alone makes no pool; the first Get does.
    EXPECT_EQ(PoolsMgr::Inst()->FindPool(PoolType::Huang), nullptr);
    IPool* a = PoolsMgr::Get(PoolType::Huang);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->_Reseted());
    ASSERT_NE(PoolsMgr::Inst()->FindPool(PoolType::Huang), nullptr);
    PoolsMgr::Reset(a);
    EXPECT_TRUE(a->_Reseted());
    EXPECT_EQ(PoolsMgr::Get(PoolType::Huang), a);

    IPool* b = PoolsMgr::Get(PoolType::Huang);
    EXPECT_NE(b, a);
    PoolsMgr::Reset(a);
    PoolsMgr::Reset(b);
    // a was returned before b, so it is at the front of the queue; a last-in-first-out pool would
    // give b here.
    EXPECT_EQ(PoolsMgr::Get(PoolType::Huang), a);
    EXPECT_EQ(PoolsMgr::Get(PoolType::Huang), b);
    PoolsMgr::Reset(a);
    PoolsMgr::Reset(b);
}

TEST(PoolsMgr, SecondReturnWhileIdleIsQueuedOnceButResetBothTimes) {
    registerItem<PoolType::Cheng>();
    using T = Item<PoolType::Cheng>;
    IPool* a = PoolsMgr::Get(PoolType::Cheng);
    int before = T::resets;
    PoolsMgr::Reset(a);
    PoolsMgr::Reset(a);
    EXPECT_EQ(T::resets, before + 2);
    EXPECT_EQ(PoolsMgr::Inst()->FindPool(PoolType::Cheng)->queue.size(), 1u);
    IPool* again = PoolsMgr::Get(PoolType::Cheng);
    // Had a been queued twice, this second Get would hand it out while again still holds it.
    IPool* other = PoolsMgr::Get(PoolType::Cheng);
    EXPECT_EQ(again, a);
    EXPECT_NE(other, a);
    PoolsMgr::Reset(again);
    PoolsMgr::Reset(other);
}

TEST(PoolsMgr, StaleReturnAfterANewOwnerIsRefusedAndLogged) {
    registerItem<PoolType::ZiBao>();
    LogCapture log;
    auto* a = static_cast<Item<PoolType::ZiBao>*>(PoolsMgr::Get(PoolType::ZiBao));
    // The first Get raises the lease from 0 to 1 and the second to 2, so a later return on lease 1
    // no longer matches.
    uint32_t firstLease = a->PoolLease();
    ASSERT_TRUE(PoolsMgr::Reset(a, firstLease));
    auto* again = static_cast<Item<PoolType::ZiBao>*>(PoolsMgr::Get(PoolType::ZiBao));
    ASSERT_EQ(again, a);
    again->value = 42;
    // The first owner returns it once more: refused, the new owner keeps its data.
    EXPECT_FALSE(PoolsMgr::Reset(a, firstLease));
    EXPECT_TRUE(log.has("stale return"));
    EXPECT_EQ(again->value, 42);
    EXPECT_FALSE(again->_Reseted());
    IPool* fresh = PoolsMgr::Get(PoolType::ZiBao);
    EXPECT_NE(fresh, a);
    EXPECT_TRUE(PoolsMgr::Reset(again, again->PoolLease()));
    PoolsMgr::Reset(fresh);
}

TEST(PoolsMgr, ReturnOfATypeNeverTakenIsLoggedAndNotKept) {
    LogCapture log;
    // Lives on the stack, so the manager must neither queue it nor delete it.
    Item<PoolType::Lan> loose;
    PoolsMgr::Reset(&loose);
    EXPECT_TRUE(log.has("pools not have type list Lan"));
    EXPECT_EQ(PoolsMgr::Inst()->FindPool(PoolType::Lan), nullptr);
    PoolsMgr::Reset(nullptr);
}

TEST(PoolsMgr, TypeWithoutCreatorGivesNothingWithALogLine) {
    LogCapture log;
    EXPECT_EQ(PoolsMgr::Get(PoolType::UIFont), nullptr);
    EXPECT_TRUE(log.has("UIFont"));
}

TEST(PoolsMgr, ReturnBeyondTheLimitIsDisposed) {
    registerItem<PoolType::Lv>();
    using T = Item<PoolType::Lv>;
    std::vector<IPool*> taken;
    // One more than the default maxCount of 30000: the last return finds the queue full and is
    // disposed and deleted, so taken.back() dangles afterwards.
    for (int i = 0; i < 30001; ++i) taken.push_back(PoolsMgr::Get(PoolType::Lv));
    for (auto* p : taken) PoolsMgr::Reset(p);
    EXPECT_EQ(PoolsMgr::Inst()->FindPool(PoolType::Lv)->queue.size(), 30000u);
    EXPECT_EQ(T::disposes, 1);
    // The pool still holds every object it made and did not dispose.
    EXPECT_EQ(PoolsMgr::Inst()->FindPool(PoolType::Lv)->ownedCount(), 30000u);
}

TEST(PoolsMgr, ObjectsNeverGivenBackStayThePools) {
    registerItem<PoolType::UIFont>();
    // The dropped result stays lent: it is in owned_ but not in the queue, so the next Get creates
    // a second object.
    PoolsMgr::Get(PoolType::UIFont);
    IPool* b = PoolsMgr::Get(PoolType::UIFont);
    EXPECT_EQ(PoolsMgr::Inst()->FindPool(PoolType::UIFont)->ownedCount(), 2u);
    PoolsMgr::Reset(b);
    EXPECT_EQ(PoolsMgr::Get(PoolType::UIFont), b);
    EXPECT_EQ(PoolsMgr::Inst()->FindPool(PoolType::UIFont)->ownedCount(), 2u);
}
