/*
 * Checks the coin balance and the first-launch rule over a message center and a preference store
 * on disk. Start builds one run of the program and Stop ends it but keeps the data folder, so a
 * Stop followed by a Start shows what a later launch reads. Requests go over the bus, while a
 * probe records the announcements and a log callback the refusals.
 */
#include "shell/shop/ShopMgr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "shell/testing/BusProbe.h"

namespace fs = std::filesystem;

namespace {

class ShopLedger : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        logId = engine::Log::AddCallback(
            [this](const std::string& m, const std::string&, engine::LogLevel) { logs.push_back(m); });
        // The process id keeps test processes running side by side apart; whatever is left under
        // that name is removed first.
        dir = fs::temp_directory_path() / ("pp-shop-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override {
        Stop();
        // The date clock is global: without this, the next test would go on with the fixed date.
        engine::Time::SetDateClock(nullptr);
        engine::Log::RemoveCallback(logId);
        engine::Log::SetConsoleEnabled(true);
        fs::remove_all(dir);
    }
    // One run; the data folder survives from run to run.
    void Start() {
        engine::EngineConfig cfg;
        cfg.dataDir = (dir / "data").string();
        cfg.assetsDir = PP_ASSETS_DIR;
        host = std::make_unique<engine::HeadlessHost>(cfg);
        // The host starts its clocks afresh: the test's date goes in after it.
        if (day > 0) At(day, hour);
        // The cache is static and could carry values over from an earlier run; emptied, it has to
        // read from the store.
        PlayerPrefsMgr::Clear();
        center = std::make_unique<MessageCenter>();
        shop = std::make_unique<ShopMgr>();
        shop->InitMgr();
        // Made after InitMgr, so it records only what the test itself sets off.
        probe = std::make_unique<BusProbe>(std::initializer_list<MsgID>{MsgID::RefashCoin, MsgID::CompleteTask});
    }
    void Stop() {
        // Cached values have to be written while the host still exists. TearDown calls Stop again
        // after a test has done so; then the host is null, the write is skipped and the resets do
        // nothing.
        if (host) PlayerPrefsMgr().OnApplicationQuit();
        probe.reset();
        shop.reset();
        center.reset();
        host.reset();
        PlayerPrefsMgr::Clear();
    }
    void At(int d, int h) {
        day = d;
        hour = h;
        // ShopMgr reads only the day of the year and the hour, so any date will do with its day
        // overwritten. The lambda copies both numbers because it is called long after At returns.
        engine::Time::SetDateClock([d, h] {
            engine::LocalDateTime t = engine::Time::MakeDate(2026, 1, 1, h);
            t.dayOfYear = d;
            return t;
        });
    }
    static int32_t Coins() { return Msg::Send(MsgID::GetCoin)->_I(); }

    fs::path dir;
    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<MessageCenter> center;
    std::unique_ptr<ShopMgr> shop;
    std::unique_ptr<BusProbe> probe;
    std::vector<std::string> logs;
    int logId = 0;
    // Day 0 means no fixed date, and Start then leaves the host's own clock in place.
    int day = 0, hour = 0;
};

TEST_F(ShopLedger, SpendsAndIncomesChangeTheBalanceOnlyWhenAllowedAndAnnounceEachChange) {
    struct Case {
        MsgID id;
        int32_t amount;
        int32_t answer, balance;
        std::vector<std::string> refash, tasks;
        bool logged;
    };
    // Each row starts from 100 coins. RefashCoin is recorded as the new balance, CompleteTask as
    // task, amount and mode; spends count for task 13 and incomes for task 6.
    const Case cases[] = {
        {MsgID::UseCoin, 100, 1, 0, {"0"}, {"13,100,add"}, false},   // exactly the balance
        {MsgID::UseCoin, 101, 0, 100, {}, {}, false},                // one more than the balance
        {MsgID::UseCoin, 0, 1, 100, {"100"}, {"13,0,add"}, false},
        {MsgID::UseCoin, -5, 0, 100, {}, {}, true},                  // would raise the balance
        {MsgID::InCome, 100, 1, 200, {"200"}, {"6,100,add"}, false},
        {MsgID::InCome, -5, 0, 100, {}, {}, true},                   // would lower the balance
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.id == MsgID::UseCoin ? "UseCoin " : "InCome ") + std::to_string(c.amount));
        Start();
        ASSERT_EQ(Coins(), 100);  // a fresh install
        // Lines logged during start-up would otherwise count as a refusal.
        logs.clear();
        EXPECT_EQ(Msg::Send(c.id, c.amount)->_I(), c.answer);
        EXPECT_EQ(Coins(), c.balance);
        EXPECT_EQ(probe->Of(MsgID::RefashCoin), c.refash);
        EXPECT_EQ(probe->Of(MsgID::CompleteTask), c.tasks);
        EXPECT_EQ(!logs.empty(), c.logged);
        // The balance is what the next run reads.
        Stop();
        Start();
        EXPECT_EQ(Coins(), c.balance);
        Stop();
        // Without its folder the next case begins as a new install again.
        fs::remove_all(dir);
    }
}

TEST_F(ShopLedger, FirstLaunchWaitsThreeHoursOrADayAndLaterLaunchesNeverWait) {
    At(50, 10);
    Start();
    EXPECT_EQ(Msg::Send(MsgID::GetFirstLoginDay)->_I(), 50);
    for (int hour : {10, 11, 12}) {
        At(50, hour);
        EXPECT_FALSE(ShopMgr::_LoginTimeOk()) << hour;
    }
    At(50, 13);
    EXPECT_TRUE(ShopMgr::_LoginTimeOk());
    At(51, 10);
    EXPECT_TRUE(ShopMgr::_LoginTimeOk());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstLoginGame", -1), 50);

    Stop();
    // The same day and hour as the first launch, so only the stored record can make the answers
    // differ.
    At(50, 10);
    Start();
    EXPECT_EQ(Msg::Send(MsgID::GetFirstLoginDay)->_I(), 0);
    EXPECT_TRUE(ShopMgr::_LoginTimeOk());
}

}  // namespace

TEST_F(ShopLedger, AHostileStoredBalanceIsClampedAndAnIncomeKillLosesNothing) {
    Start();
    // Written past the cache. This run has only read the balance, never changed it, so ending the
    // run leaves the -500 in the store.
    engine::PlayerPrefs::SetInt("ZqCoin", -500);
    Stop();
    Start();
    EXPECT_EQ(Coins(), 0);
    // Coins reach the store in the frame they are earned, without the cache's
    // once-a-second write-back.
    Msg::Send(MsgID::InCome, 120);
    // Reads the store directly: the clamped 0 plus 120 gives 120, while -1 would mean that no
    // balance was stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ZqCoin", -1), 120);
}
