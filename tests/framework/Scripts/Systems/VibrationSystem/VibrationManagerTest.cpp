/*
 * Checks the player's switch for haptics: what it lets through, that it survives a restart, and in
 * what order a change is announced and saved. A test double in the app records the presets played,
 * and the launches of one Phone share the saved switch.
 */
#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"

#include "framework/Scripts/Systems/SaveSystem/BrantelSaveKeys.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "tests/support/Phone.h"

namespace Brantel::Scripts::Systems::VibrationSystem {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Zorvek::Tests::App;
using Zorvek::Tests::Phone;

TEST(VibrationManager, AFreshInstallVibratesAndTheSwitchOffHoldsAfterARestart) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        EXPECT_TRUE(VibrationManager::CanVibrate());
        VibrationManager::Vibrate(HapticPreset::LightImpact);
        // Presets reach the device in the order they were asked for.
        VibrationManager::Vibrate(HapticPreset::Success);
        EXPECT_THAT(app.haptics.played, ElementsAre(HapticPreset::LightImpact, HapticPreset::Success));

        VibrationManager::SetCanVibrate(false);
        VibrationManager::Vibrate(HapticPreset::Failure);
        // Still the two from before: Failure was asked for after the switch went off and is
        // dropped.
        EXPECT_EQ(app.haptics.played.size(), 2);
    });
    phone.LaunchManagers([](App& app) {
        EXPECT_FALSE(VibrationManager::CanVibrate());
        VibrationManager::Vibrate(HapticPreset::MediumImpact);
        EXPECT_THAT(app.haptics.played, IsEmpty());
        // The plain vibration is the device's own and ignores the switch.
        VibrationManager::AndroidManifestTrigger();
        EXPECT_EQ(app.haptics.plainVibrations, 1);
    });
}

TEST(VibrationManager, SettingTheSwitchToWhatItIsStillAnnouncesAndSaves) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        // Static, so that the listener can count without a capture.
        static int notices = 0;
        VibrationManager::OnVibrationStateChange.Add([] {
            ++notices;
            // The notice comes before the save.
            EXPECT_FALSE(SaveManager::Exists(BrantelSaveKeys::IsVibrationOn));
        });
        // A fresh install vibrates by default without having stored anything, so the key appearing
        // later must come from the setter.
        EXPECT_FALSE(SaveManager::Exists(BrantelSaveKeys::IsVibrationOn));

        // The switch is already on. The setter does not compare with the old value: it raises one
        // notice and writes the key all the same.
        VibrationManager::SetCanVibrate(true);

        EXPECT_EQ(notices, 1);
        EXPECT_TRUE(SaveManager::Load(BrantelSaveKeys::IsVibrationOn, false));
    });
}

} // namespace
} // namespace Brantel::Scripts::Systems::VibrationSystem
