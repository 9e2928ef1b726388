// The headless app. The managers are static, so a launch is a process: a Phone forks one for each launch over its own
// temporary data folder, and a restart is a second launch on the same Phone.
//
//     Phone phone;
//     phone.Launch([](App& app) { app.Run(2); app.Tap("Play"); });
//     phone.now += std::chrono::hours(24);
//     phone.Launch([](App&) { EXPECT_EQ(GameDataManager::StartsCount, 1); });
#pragma once

#include "tests/support/App.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Zorvek::Tests {

class Phone : public PhoneSettings {
public:
    using Script = std::function<void(App&)>;

    Phone();
    Phone(const Phone&) = delete;
    ~Phone();

    // Each of these runs the script in a new process and then closes the app as a player would. A failed expectation,
    // a crash, or a logged error that the script did not expect fails the test. Variables that the script changes
    // are the other process's; only the clock comes back.

    // The whole game, with its first scene loaded.
    void Launch(const Script& script);
    // As Launch, except that a kill the script arranged by App::KillDuringFrame ends it without failing the test.
    // Gives whether the launch was killed.
    bool LaunchMayBeKilled(const Script& script);
    // The managers, over an empty scene.
    void LaunchManagers(const Script& script);
    // The engine and the registered content alone. The script may go on with StartManagers and StartGame.
    void LaunchEngine(const Script& script);

    // Changes a resource for this phone alone. `file` has its extension: "Offline System/Settings.json".
    void ReplaceResource(const std::string& file, const std::string& text);
    void RemoveResource(const std::string& fileOrFolder);

private:
    std::filesystem::path OwnResource(const std::string& file);

    TemporaryFolder own;
    std::filesystem::path folder;
};

// Screen pixels to a canvas unit on a screen of that size, where the canvas's 1080 x 1920 units fit.
inline float CanvasScale(Pixels screen) {
    return std::min(static_cast<float>(screen.x) / 1080, static_cast<float>(screen.y) / 1920);
}

// Switches the ads off for this phone, so that no consent window lies over what a test taps.
void TurnAdsOff(Phone& phone);

} // namespace Zorvek::Tests
