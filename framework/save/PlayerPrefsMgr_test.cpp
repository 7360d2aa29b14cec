#include "framework/save/PlayerPrefsMgr.h"

#include <gtest/gtest.h>

#include "engine/SettingsStore.h"
#include "engine/Time.h"

namespace {
// Each test runs on a fresh in-memory store and a fresh cache.
class PlayerPrefsMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SettingsStore::SetCurrent(&store);
        engine::Time::Reset();
        PlayerPrefsMgr::Clear();
    }
    void TearDown() override {
        PlayerPrefsMgr::Clear();
        engine::SettingsStore::SetCurrent(nullptr);
        engine::Time::Reset();
    }
    // One frame of the given length reaching the component.
    void Frame(double seconds) {
        engine::Time::BeginFrame(seconds);
        mgr.Update();
    }
    engine::SettingsStore store;
    PlayerPrefsMgr mgr;
};
}  // namespace

TEST_F(PlayerPrefsMgrTest, FirstDefaultSticksAndStoredValuesWin) {
    EXPECT_EQ(PlayerPrefsMgr::GetInt("lv", 3), 3);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("lv", 7), 3);
    store.SetInt("coins", 250);
    store.SetString("lge", "fr");
    EXPECT_EQ(PlayerPrefsMgr::GetInt("coins", 100), 250);
    EXPECT_EQ(PlayerPrefsMgr::GetString("lge"), "fr");
    EXPECT_EQ(PlayerPrefsMgr::GetString("none"), "");
    // A read fills the cache once: later store changes are not seen.
    store.SetInt("coins", 1);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("coins", 100), 250);
    // Integer and string keys are separate.
    PlayerPrefsMgr::SetString("lv", "text");
    EXPECT_EQ(PlayerPrefsMgr::GetInt("lv", 0), 3);
    EXPECT_EQ(PlayerPrefsMgr::GetString("lv"), "text");
}

TEST_F(PlayerPrefsMgrTest, WritesReachTheStoreOnlyAtTheWriteBackOnceASecond) {
    PlayerPrefsMgr::SetInt("score", 5);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("score", 0), 5);
    EXPECT_FALSE(store.HasKey("score"));
    for (int i = 0; i < 62; ++i) Frame(0.016);  // 0.992 s: not yet
    EXPECT_FALSE(store.HasKey("score"));
    Frame(0.016);
    Frame(0.016);
    EXPECT_EQ(store.GetInt("score"), 5);

    // The next write-back is a full second later.
    PlayerPrefsMgr::SetInt("score", 6);
    Frame(0.5);
    EXPECT_EQ(store.GetInt("score"), 5);
    Frame(0.6);
    EXPECT_EQ(store.GetInt("score"), 6);
}

TEST_F(PlayerPrefsMgrTest, TenWritesInASecondWriteTheStoreOnceWithTheLast) {
    for (int i = 1; i <= 10; ++i) PlayerPrefsMgr::SetInt("k", i);
    ASSERT_EQ(PlayerPrefsMgr::_PoolKeyInt.size(), 1u);
    Frame(1.1);
    EXPECT_EQ(store.GetInt("k"), 10);
    EXPECT_TRUE(PlayerPrefsMgr::_PoolKeyInt.empty());
    // Nothing pending: a later write-back leaves the store alone.
    store.SetInt("k", 99);
    Frame(1.1);
    EXPECT_EQ(store.GetInt("k"), 99);
}

TEST_F(PlayerPrefsMgrTest, SetThenDeleteLeavesNoStringKey) {
    store.SetString("board", "old");
    PlayerPrefsMgr::SetString("board", "new");
    PlayerPrefsMgr::SetInt("board", 4);
    PlayerPrefsMgr::DeleteKey("board");
    EXPECT_TRUE(PlayerPrefsMgr::_PoolKeyString.empty());
    Frame(1.1);
    EXPECT_EQ(PlayerPrefsMgr::GetString("board"), "");
    EXPECT_EQ(store.GetString("board", "-"), "-");
    // The integer side is left alone.
    EXPECT_EQ(PlayerPrefsMgr::GetInt("board", 0), 4);
}

TEST_F(PlayerPrefsMgrTest, WriteBackPutsIntegersBeforeStringsEachInFirstChangeOrder) {
    // The store keeps the last value per key, so the order shows when the
    // same key text is written as both kinds: the string, written last, wins.
    PlayerPrefsMgr::SetString("same", "s");
    PlayerPrefsMgr::SetInt("same", 1);
    PlayerPrefsMgr::SetInt("b", 1);
    PlayerPrefsMgr::SetInt("a", 2);
    PlayerPrefsMgr::SetInt("b", 3);
    ASSERT_EQ(PlayerPrefsMgr::_PoolKeyInt.size(), 3u);
    EXPECT_EQ(PlayerPrefsMgr::_PoolKeyInt[0]->key, "same");
    EXPECT_EQ(PlayerPrefsMgr::_PoolKeyInt[1]->key, "b");
    EXPECT_EQ(PlayerPrefsMgr::_PoolKeyInt[2]->key, "a");
    Frame(1.1);
    EXPECT_EQ(store.GetString("same"), "s");
    EXPECT_EQ(store.GetInt("b"), 3);
}

TEST_F(PlayerPrefsMgrTest, RightNowChangeWritesEverythingPendingIntoThisFramesCommit) {
    Frame(0.016);
    PlayerPrefsMgr::SetString("claimed", "task 3");  // the state the money belongs to
    PlayerPrefsMgr::SetInt("x", 1, true);
    EXPECT_EQ(store.GetInt("x"), 1);
    EXPECT_EQ(store.GetString("claimed"), "task 3");
    EXPECT_TRUE(PlayerPrefsMgr::_PoolKeyInt.empty());
}

TEST_F(PlayerPrefsMgrTest, QuitFocusLossAndPauseWriteBackAtOnce) {
    PlayerPrefsMgr::SetInt("q", 1);
    mgr.OnApplicationQuit();
    EXPECT_EQ(store.GetInt("q"), 1);

    PlayerPrefsMgr::SetString("f", "v");
    mgr.OnApplicationFocus(true);
    EXPECT_FALSE(store.HasKey("f"));
    mgr.OnApplicationFocus(false);
    EXPECT_EQ(store.GetString("f"), "v");

    PlayerPrefsMgr::SetInt("p", 2);
    mgr.OnApplicationPause(false);
    EXPECT_FALSE(store.HasKey("p"));
    mgr.OnApplicationPause(true);
    EXPECT_EQ(store.GetInt("p"), 2);
    EXPECT_FALSE(store.dirty());  // committed, not only handed to the store
}
