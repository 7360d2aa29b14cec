/*
 * Runs sends on a real bus to check delivery order, the life of pooled records and results,
 * joining and leaving, and the Msg helpers. Each fixture test gets its own MessageCenter, which
 * makes itself the static instance that messagers join when they are constructed, so it has to
 * exist before them. Calling OnUpdate by hand plays the tick that gives queued results back. The
 * last two tests work on records and results without a bus, so they return to the pools what they
 * took.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/MessagerBase.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgGameRecords.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/bus/NotImplementedException.h"

namespace {

constexpr MsgID X = MsgID::OpenTheme;

// The bus is a fixture member, so it is built before a test body's messagers and destroyed after
// them; their destructors can still unbind from it.
struct Bus : ::testing::Test {
    std::unique_ptr<MessageCenter> bus = std::make_unique<MessageCenter>();
    std::vector<std::string> logLines;
    int logId = 0;
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        logId = engine::Log::AddCallback(
            [this](const std::string& m, const std::string&, engine::LogLevel) { logLines.push_back(m); });
    }
    void TearDown() override {
        // The callback captures this fixture, so it has to go before logLines does.
        engine::Log::RemoveCallback(logId);
        engine::Log::SetConsoleEnabled(true);
    }
};

// How often obj lies idle in its pool.
size_t idleCount(PoolType t, IPool* obj) {
    PoolBase* pool = PoolsMgr::Inst()->FindPool(t);
    // A count above 1 means the same object was given back twice, and two later takes could then
    // share it. A pool that was not found counts as 0.
    return pool ? static_cast<size_t>(std::count(pool->queue.begin(), pool->queue.end(), obj)) : 0;
}

// Takes results from the pool until it hands out target (earlier ones go back).
MsgRstInt* takeUntil(IMsgRst* target, int32_t value) {
    // The earlier objects are held until target turns up, since giving them back inside the loop
    // could bring the same ones round again. The loop ends only when the pool hands out target, so
    // target must already be back in its pool.
    std::vector<IPool*> others;
    MsgRstInt* got = nullptr;
    while ((got = MsgRstInt::Get(value)) != target) others.push_back(got);
    for (IPool* o : others) PoolsMgr::Reset(o);
    return got;
}

// The base constructor binds ChangeTheme to a lambda that calls the virtual method at send time,
// so this override runs although it was bound before Themed was constructed.
struct Themed : MessagerBase {
    int themes = 0;
    IMsgRst* _UpdateTheme(IMsg*) override {
        ++themes;
        return MsgRstInt::Get(7);
    }
};

}  // namespace

TEST_F(Bus, EveryBinderRunsInOrderAndTheLastAnswerIsReturnedEvenWhenNull) {
    std::vector<int> order;
    MessagerBase a, b;
    a.Bind(X, [&](IMsg*) { order.push_back(1); return MsgRstInt::One(); });
    b.Bind(X, [&](IMsg*) { order.push_back(2); return static_cast<IMsgRst*>(nullptr); });
    // b joined last, so its nullptr replaces the result of a: a null answer does not fall back to
    // an earlier one.
    EXPECT_EQ(Msg::Send(X), nullptr);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    MessagerBase c;
    c.Bind(X, [&](IMsg*) { order.push_back(3); return MsgRstInt::Get(5); });
    // The order is now a, b, c, so the 5 from c is returned.
    IMsgRst* r = Msg::Send(X);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_I(), 5);
}

TEST_F(Bus, FirstBindingOfAnIdOnAMessagerWins) {
    MessagerBase a;
    int ran = 0;
    a.Bind(X, [&](IMsg*) { ran = 1; return MsgRstInt::Get(1); });
    a.Bind(X, [&](IMsg*) { ran = 2; return MsgRstInt::Get(2); });
    // Bind keeps the handler already stored for an id, so the second lambda is dropped and ran
    // stays 1.
    EXPECT_EQ(Msg::Send(X)->_I(), 1);
    EXPECT_EQ(ran, 1);
    // The common ids are bound at creation and cannot be rebound.
    Themed t;
    t.Bind(MsgID::ChangeTheme, [](IMsg*) { return MsgRstInt::Get(99); });
    // a answers ChangeTheme too, with the default nullptr, but t joined later, so its 7 is what
    // comes back.
    EXPECT_EQ(Msg::Send(MsgID::ChangeTheme)->_I(), 7);
    EXPECT_EQ(t.themes, 1);
}

TEST_F(Bus, ResultsStayValidUntilTheNextTickThenGoBackToThePool) {
    MessagerBase a;
    a.Bind(X, [](IMsg* m) { return MsgRstInt::Get(static_cast<MsgInt*>(m)->_Value * 2); });
    // Both results are held across a second send: 21 * 2 = 42 must survive the send that gives 5 *
    // 2 = 10.
    auto* r = static_cast<MsgRstInt*>(Msg::Send(X, 21));
    auto* r2 = Msg::Send(X, 5);
    EXPECT_EQ(r->_I(), 42);
    EXPECT_EQ(r2->_I(), 10);
    EXPECT_FALSE(r->_Reseted());
    EXPECT_EQ(bus->PendingResults(), 2u);
    EXPECT_TRUE(bus->OnUpdate(16));
    // r can still be read after the tick because its pool keeps the object, now reset to 0.
    EXPECT_TRUE(r->_Reseted());
    EXPECT_EQ(r->_Result, 0);
    EXPECT_EQ(bus->PendingResults(), 0u);
    EXPECT_EQ(idleCount(PoolType::MsgRstInt, r), 1u);
    // Oldest first: r was queued before r2.
    auto& q = PoolsMgr::Inst()->FindPool(PoolType::MsgRstInt)->queue;
    EXPECT_LT(std::find(q.begin(), q.end(), r), std::find(q.begin(), q.end(), dynamic_cast<IPool*>(r2)));
}

TEST_F(Bus, NestedSendsCompleteInsideAndBothRecordsGoBack) {
    MessagerBase a, spy;
    IMsg* inner = nullptr;
    IMsg* outer = nullptr;
    bool innerRecordBackBeforeOuterGoesOn = false;
    spy.Bind(MsgID::GetLv, [&](IMsg* m) { inner = m; return MsgRstInt::Get(3); });
    a.Bind(X, [&](IMsg* m) {
        outer = m;
        // The inner send runs to its end inside this handler, so its record is already reset here
        // while the outer one is still in use. The inner 3 becomes 3 + 1 = 4.
        IMsgRst* innerResult = Msg::Send(MsgID::GetLv);
        innerRecordBackBeforeOuterGoesOn = dynamic_cast<IPool*>(inner)->_Reseted();
        EXPECT_FALSE(dynamic_cast<IPool*>(outer)->_Reseted());
        return MsgRstInt::Get(innerResult->_I() + 1);
    });
    IMsgRst* r = Msg::Send(X, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_I(), 4);
    EXPECT_TRUE(innerRecordBackBeforeOuterGoesOn);
    EXPECT_TRUE(dynamic_cast<IPool*>(outer)->_Reseted());
}

TEST_F(Bus, AMessagerJoiningDuringASendIsOfferedTheSameMessage) {
    std::unique_ptr<MessagerBase> late;
    int lateRan = 0;
    MessagerBase a;
    a.Bind(MsgID::InitMgrCtrl, [&](IMsg*) {
        // Construction appends to the list that Dispatch is walking. The walk reaches late only
        // after this handler returns, so the Bind on the next line is still in time.
        late = std::make_unique<MessagerBase>();
        late->Bind(MsgID::InitMgrCtrl, [&](IMsg*) { ++lateRan; return MsgRstInt::Get(8); });
        return MsgRstInt::One();
    });
    // late answers after a, so its 8 replaces the 1.
    EXPECT_EQ(Msg::Send(MsgID::InitMgrCtrl)->_I(), 8);
    EXPECT_EQ(lateRan, 1);
}

TEST_F(Bus, UnboundIdsGiveNothingAndNeverRunTheCallback) {
    bool called = false;
    // The bus only carries a callback; running it is up to a handler, and here there is none.
    EXPECT_EQ(Msg::Send(MsgID::ShowVideo, [&](bool) { called = true; }), nullptr);
    Msg::ShowVideo([&](bool) { called = true; });
    EXPECT_EQ(Msg::Send(MsgID::OpenMergeWnd, 1, 2, [&] { called = true; }), nullptr);
    EXPECT_FALSE(called);
    EXPECT_EQ(bus->PendingResults(), 0u);
}

TEST_F(Bus, ResultReadingHelpersAnswerFalseOrZeroWithALogWhenNobodyAnswers) {
    EXPECT_FALSE(Msg::HasVideo());
    EXPECT_FALSE(Msg::HasIntersVideo());
    EXPECT_EQ(Msg::GetCoins(), 0);
    EXPECT_EQ(Msg::GetTaskRed(), 0);
    int nothing = 0;
    // Each of the four helpers above logs one such line.
    for (auto& l : logLines) nothing += l.find("nothing answered") != std::string::npos;
    EXPECT_EQ(nothing, 4);

    MessagerBase shop;
    shop.Bind(MsgID::GetCoin, [](IMsg*) { return MsgRstInt::Get(250); });
    // The bool view of an int result is true for 1 but false for 2, so a yes is answered with One.
    shop.Bind(MsgID::HasVideo, [](IMsg*) { return MsgRstInt::One(); });
    EXPECT_EQ(Msg::GetCoins(), 250);
    EXPECT_TRUE(Msg::HasVideo());
}

TEST_F(Bus, InComeCoinsSendsTheIncomeThenTheAnalyticsEvent) {
    std::vector<std::string> seen;
    MessagerBase a;
    a.Bind(MsgID::InCome, [&](IMsg* m) { seen.push_back("InCome " + std::to_string(static_cast<MsgInt*>(m)->_Value)); return MsgRstInt::One(); });
    a.Bind(MsgID::UmengLog, [&](IMsg* m) {
        // The cast is unchecked, so it must name the record kind that the helper sends for this
        // id.
        auto* s = static_cast<MsgString2*>(m);
        seen.push_back(s->_Value1 + "/" + s->_Value2);
        return static_cast<IMsgRst*>(nullptr);
    });
    Msg::InComeCoins(30, "task");
    EXPECT_EQ(seen, (std::vector<std::string>{"InCome 30", "InCome/task"}));
}

TEST_F(Bus, AResultPassedOnTwiceIsGivenBackOnce) {
    MessagerBase a;
    a.Bind(MsgID::GetLv, [](IMsg*) { return MsgRstInt::Get(4); });
    a.Bind(X, [](IMsg*) { return Msg::Send(MsgID::GetLv); });
    IMsgRst* r = Msg::Send(X);
    // The inner send queues the result and the outer send queues the same pointer again: two
    // entries, one object.
    EXPECT_EQ(bus->PendingResults(), 2u);
    bus->OnUpdate(0);
    EXPECT_EQ(idleCount(PoolType::MsgRstInt, dynamic_cast<IPool*>(r)), 1u);
}

TEST_F(Bus, AQueuedResultAlreadyHandedToANewOwnerIsNotTakenFromIt) {
    MessagerBase a;
    a.Bind(X, [](IMsg*) { return MsgRstInt::Get(4); });
    IMsgRst* r = Msg::Send(X);
    // A careless caller gives the result back itself; the pool hands it on.
    PoolsMgr::Reset(dynamic_cast<IPool*>(r));
    auto* owner = takeUntil(r, 9);
    // The queued entry holds the lease noted when r was queued. The object has since been taken
    // again, so the tick must leave it with its new owner.
    bus->OnUpdate(0);
    EXPECT_FALSE(owner->_Reseted());
    EXPECT_EQ(owner->_Result, 9);
    PoolsMgr::Reset(owner);
}

TEST_F(Bus, ADestroyedMessagerLeavesTheBus) {
    size_t before = bus->MessagerCount();
    {
        MessagerBase gone;
        gone.Bind(X, [](IMsg*) { return MsgRstInt::One(); });
        EXPECT_EQ(bus->MessagerCount(), before + 1);
    }
    // With no send running, Unbind closes the gap at once, so the count drops without waiting for
    // a tick.
    EXPECT_EQ(bus->MessagerCount(), before);
    EXPECT_EQ(Msg::Send(X), nullptr);
}

TEST(MsgRecords, GetFillsEveryMemberAndTwoGetsAreDistinct) {
    MsgInt* a = MsgInt::Get(MsgID::UseCoin, 5);
    MsgInt* b = MsgInt::Get(MsgID::InCome, 6);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->_ID(), MsgID::UseCoin);
    EXPECT_EQ(a->_Value, 5);
    EXPECT_EQ(a->_PoolType(), PoolType::MsgInt);
    auto* t = MsgTaskType::Get(MsgID::CompleteTask, TaskType::Daily_PlayGame, 1, true);
    EXPECT_EQ(t->_Value, TaskType::Daily_PlayGame);
    EXPECT_TRUE(t->_IsAdd);
    bool ran = false;
    auto* img = MsgCbVec2Img::Get(MsgID::PlayLoopBeizer, Vector2(1, 2), Vector2(3, 4), [&] { ran = true; }, nullptr,
                                  1.6f, "ui://x");
    // Runs the copy held by the record, which is why the callback has to be checked before the
    // reset.
    img->_Cb();
    EXPECT_TRUE(ran);
    EXPECT_EQ(img->_Vec2End, Vector2(3, 4));
    for (IPool* p : std::initializer_list<IPool*>{a, b, t, img}) PoolsMgr::Reset(p);
    EXPECT_EQ(a->_Value, 0);
    EXPECT_FALSE(static_cast<bool>(img->_Cb));
}

TEST(MsgResults, ViewsOfEachResult) {
    std::vector<IPool*> taken;
    // No bus queues these results, so each one is noted here and given back at the end.
    auto held = [&](auto* r) { taken.push_back(r); return r; };
    auto* i2 = held(MsgRstInt::Get(2));
    EXPECT_FALSE(i2->_B());
    EXPECT_EQ(i2->_I(), 2);
    auto* neg = held(MsgRstInt::Get(-1));
    EXPECT_EQ(neg->_L(), -1);
    EXPECT_EQ(neg->_S(), "-1");
    EXPECT_TRUE(held(MsgRstInt::One())->_B());
    // The int view keeps the low 32 bits, so 2^32 + 5 reads as 5.
    auto* big = held(MsgRstLong::Get((int64_t{1} << 32) + 5));
    EXPECT_EQ(big->_I(), 5);
    EXPECT_TRUE(big->_B());
    auto* s = held(MsgRstStr::Get("12"));
    // Text is not parsed as a number: "12" reads as 0.
    EXPECT_EQ(s->_I(), 0);
    EXPECT_FALSE(s->_B());
    EXPECT_THROW(s->_F(), NotImplementedException);
    auto* b = held(MsgRstBool::Get(true));
    EXPECT_EQ(b->_S(), "True");
    EXPECT_EQ(b->_I(), 1);
    EXPECT_THROW(b->_F(), NotImplementedException);
    auto* f = held(MsgRstFloat::Get(-2.75f));
    // The fraction is cut towards zero, so -2.75 gives -2 and not -3.
    EXPECT_EQ(f->_I(), -2);
    EXPECT_EQ(f->_S(), "-2.75");
    EXPECT_TRUE(held(MsgRstFloat::One())->_B());
    auto* huge = held(MsgRstFloat::Get(1e30f));
    // A float beyond the int range is clamped to the largest int.
    EXPECT_EQ(huge->_I(), INT32_MAX);
    auto* bd = held(MsgRstBigData::Get(BigData(1234567)));
    EXPECT_EQ(bd->_S(), "1,234,567");
    EXPECT_THROW(bd->_I(), NotImplementedException);
    auto* list = held(MsgRstListTaskData::Get({}));
    EXPECT_THROW(list->_S(), NotImplementedException);
    for (IPool* p : taken) PoolsMgr::Reset(p);
}
