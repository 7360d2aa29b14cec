/*
 * Checks two links between the dice game and the rest of the app: the manager registry's slots 28
 * to 35, and the day key that the daily mode shares with the mahjong calendar. Both tests boot a
 * fresh app first.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "app/AppDriver.h"
#include "games/dice/play/DiceDaily.h"
#include "games/mahjong/ChallengeData.h"
#include "framework/boot/ITime.h"
#include "framework/boot/MainRoot.h"
#include "framework/boot/MainScript.h"
#include "framework/boot/MgrCtrl.h"
#include "games/dice/managers/ContinueMgr.h"
#include "games/dice/managers/DiceMgr.h"
#include "games/dice/managers/DiceResultMgr.h"
#include "games/dice/managers/GameToolMgr.h"
#include "games/dice/managers/MaskMgr.h"
#include "games/dice/managers/ReplayMgr.h"
#include "games/dice/managers/ShuffleShopMgr.h"
#include "games/dice/managers/StartMgr.h"

// The eight dice managers hold their slots of the registry, and each takes the tick.
TEST(DiceManagers, EachHoldsItsSlotAndTakesTheTick) {
    auto run = app::AppDriver::Fresh(2);
    run->StepMs(3000);
    ASSERT_TRUE(MainScript::iinst && MainScript::iinst->_Root && MainScript::iinst->_Root->_MgrCtrl);
    const auto& slots = MainScript::iinst->_Root->_MgrCtrl->_Data;
    struct Slot {
        size_t index;
        // A reference, because type_info cannot be copied; typeid results live until the program
        // ends.
        const std::type_info& type;
    };
    const Slot want[] = {{28, typeid(Dice::DiceMgr)},        {29, typeid(Dice::ContinueMgr)},
                         {30, typeid(Dice::ShuffleShopMgr)}, {31, typeid(Dice::StartMgr)},
                         {32, typeid(Dice::ReplayMgr)},      {33, typeid(Dice::MaskMgr)},
                         {34, typeid(Dice::DiceResultMgr)},  {35, typeid(Dice::GameToolMgr)}};
    for (const Slot& s : want) {
        IMgr* m = slots[s.index].get();
        // Must stop the test on null, since typeid of a dereferenced null pointer throws.
        ASSERT_TRUE(m) << s.index;
        // Compares the object's exact dynamic type, so even a subclass of the expected manager
        // would fail.
        EXPECT_EQ(typeid(*m), s.type) << s.index;
        EXPECT_TRUE(dynamic_cast<ITime*>(m)) << s.index;
    }
}

TEST(DiceDailyKey, TheDailyModeReadsTheDayTheMahjongCalendarStarts) {
    auto run = app::AppDriver::Fresh(3);
    run->StepMs(100);
    const int32_t before = ChallengeData::_KeyID;
    ChallengeData::_KeyID = 20261227;
    EXPECT_EQ(Dice::DiceDaily::_KeyID(), 20261227);
    // The key is static and outlives this test, so the old value goes back; the EXPECT above lets
    // this line run even when it fails.
    ChallengeData::_KeyID = before;
}
