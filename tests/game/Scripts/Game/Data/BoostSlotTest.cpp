/*
 * Checks how the one running boost is started, timed, ended and found again after a relaunch. Each
 * test builds a Phone and hands LaunchManagers a body that runs with the managers up; what one
 * launch saves is there for the next launch on the same Phone. Time passes by setting the clock,
 * and CheckBoost both answers whether the slot is free and ends a boost whose time is up.
 */
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/SaveKeys.h"
#include "tests/game/Scripts/Game/Data/GameData.h"

namespace Zorvek::Tests {
namespace {

using namespace std::chrono_literals;

TEST(BoostSlot, ATenMinuteBoostRunsForTenMinutesOfTheDevicesClock) {
    Phone phone;
    phone.now = MakeDateTime(2027, 3, 14, 12, 0, 0);
    phone.LaunchManagers([](App& app) {
        Snake::BoostSettings& boost = BoostOf(BoostType::MultipleFruits);
        ASSERT_EQ(boost.BoostTime(), 600);
        GameDataManager::ActivateBoost(boost);
        EXPECT_EQ(boost.StartTimer, app.device.now);

        app.device.now = MakeDateTime(2027, 3, 14, 12, 5, 0);
        const int left = boost.RemainingSeconds();
        EXPECT_EQ(left, 300);
        EXPECT_EQ(fmt::format("{:02}:{:02}", left / 60, left % 60), "05:00");
        EXPECT_FALSE(GameDataManager::CheckBoost());

        // At 599.999 seconds the boost still runs and at 600 it ends, so the elapsed time must not
        // be rounded up.
        app.device.now = MakeDateTime(2027, 3, 14, 12, 9, 59) + 999ms;
        EXPECT_FALSE(GameDataManager::CheckBoost());
        app.device.now = MakeDateTime(2027, 3, 14, 12, 10, 0);
        EXPECT_TRUE(GameDataManager::CheckBoost());
        EXPECT_EQ(GameDataManager::CurrentBoost, nullptr);
        EXPECT_FALSE(boost.IsSelected);
        // The fallback is MultipleFruits, so a missing key would fail here: ending the boost has
        // to save None.
        EXPECT_EQ(SaveManager::Load(SaveKeys::CurrentBoostType, BoostType::MultipleFruits), BoostType::None);
        // The start time stays as it was.
        EXPECT_EQ(SaveManager::Load("StartTimerMultipleFruits", EarliestDateTime), MakeDateTime(2027, 3, 14, 12, 0, 0));
    });
}

TEST(BoostSlot, AClockSetBackBeforeTheStartEndsTheBoost) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        GameDataManager::ActivateBoost(BoostOf(BoostType::SizeSave));
        // An elapsed time of -1 second ends the boost; otherwise setting the clock back would make
        // it last longer.
        app.device.now -= 1s;
        EXPECT_TRUE(GameDataManager::CheckBoost());
        EXPECT_EQ(GameDataManager::CurrentBoost, nullptr);
        // A clock thrown far back does not upset the count.
        GameDataManager::ActivateBoost(BoostOf(BoostType::SizeSave));
        app.device.now = EarliestDateTime;
        EXPECT_TRUE(GameDataManager::CheckBoost());
    });
}

TEST(BoostSlot, AnEmptySlotIsFreeAndSavesNothing) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        EXPECT_TRUE(GameDataManager::CheckBoost());
        EXPECT_FALSE(SaveManager::Exists(SaveKeys::CurrentBoostType));
    });
}

TEST(BoostSlot, ARunningBoostWithoutAStartTimeCountsFromTheLaunch) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        SaveManager::Save("IsSelectGhostPower", true);
        SaveManager::Save(SaveKeys::CurrentBoostType, BoostType::GhostPower);
    });
    // The day in between tells the second launch's time apart from the first's, so the start can
    // only have come from the second.
    phone.now += 24h;
    const DateTime launch = phone.now;
    phone.LaunchManagers([launch](App&) {
        ASSERT_EQ(GameDataManager::CurrentBoost, &BoostOf(BoostType::GhostPower));
        EXPECT_EQ(GameDataManager::CurrentBoost->StartTimer, launch);
        EXPECT_FALSE(GameDataManager::CheckBoost());
    });
}

TEST(BoostSlot, ASavedBoostTypeThatNoBoostHasLeavesTheSlotEmpty) {
    Phone phone;
    phone.LaunchManagers([](App&) { GameDataManager::ActivateBoost(BoostOf(BoostType::Immortal)); });
    // The save still names Immortal while its asset is gone, so the lookup has to cope with
    // finding nothing.
    phone.RemoveResource("Boosts Settings/Immortal.json");
    phone.LaunchManagers([](App&) { EXPECT_EQ(GameDataManager::CurrentBoost, nullptr); });
}

} // namespace
} // namespace Zorvek::Tests
