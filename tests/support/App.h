// One running launch of the headless app: the real game on a device that a script controls.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "game/Zorvek.h"
#include "platform/services/LocalDebugConsole.h"
#include "tests/support/RecordedServices.h"
#include "tests/support/RecordedSound.h"
#include "tests/support/ScriptedServices.h"
#include "tests/support/TestDevice.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvek::Tests {

using namespace Scripts::UI;

class App {
public:
    explicit App(const PhoneSettings& settings);
    App(const App&) = delete;
    ~App();

    void StartManagers();
    // Loads the first scene.
    void StartGame();

    // Frames run as fast as they can; each moves the wall clock on by its length.

    void Step(int frames = 1);
    void Run(float realSeconds);
    // Steps until the test holds, and gives whether it came to.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& test, float maxRealSeconds = 30);
    // Switches at once, in one frame.
    void LoadScene(int buildIndex);
    int framesPerSecond = 60;
    // Game seconds run so far in each scene, by its build index, for telling where a long run spends its time.
    std::map<int, double> secondsInScene;

    // Fingers, in pixels from the bottom-left corner. They take effect in the next frame.

    void Press(Vector2 position, int finger = 0);
    void MoveTo(Vector2 position, int finger = 0);
    void Release(int finger = 0);
    // These run the frames they need.
    void TapAt(Vector2 position);
    // Taps the middle of an object on a canvas, found as Find finds it, through the real hit test: what covers the
    // object takes the tap instead. Throws when no such object is shown.
    void Tap(std::string_view path);
    // The object is shown, and a tap on its middle would reach it, a part of it or what it is part of, rather than
    // something over it.
    bool CanTap(std::string_view path) const;
    // The middle of an object on a canvas, in pixels. Throws when no such object is shown.
    Vector2 ScreenPositionOf(std::string_view path) const;
    void Drag(Vector2 from, Vector2 to, int frames = 10);
    void PressKey(Key key);
    void Type(const std::string& text);
    // The loss of focus and the pause, or the reverse, as a phone reports them.
    void GoToBackground();
    void ReturnToForeground();
    // Ends the process at once, as a phone that kills the app: only what the frames so far committed is kept. The
    // launch's expectations and logged errors count as at its end.
    [[noreturn]] void Kill();
    // Kills the process from another thread while the frames go on: in the frame `frames` from now, at a moment
    // drawn from `seed` within about that frame's length, so that it may fall in the middle of the frame's work or
    // of its save. Only what the frames before committed is kept; the launch's expectations so far count.
    void KillDuringFrame(int frames, std::uint64_t seed);

    // The first active object of that name, or null. "Pause/Yes" is a Yes anywhere under a Pause.
    SceneObject* Find(std::string_view path) const;
    bool IsVisible(std::string_view path) const { return Find(path) != nullptr; }

    // How many lines logged so far contain the text.
    int TimesLogged(std::string_view text) const;
    // How many lines of that level were logged so far.
    int LinesLogged(Log::Level level) const;
    // Errors that contain the text no longer fail the test.
    void ExpectError(std::string text);
    // For Phone.
    void FailOnUnexpectedErrors() const;

    TestDevice device;
    RecordedSound sound;
    RecordedHaptics haptics;
    RecordedNotifications notifications;
    // The desktop's own console, so that its panel can be opened and used.
    Engine::Services::LocalDebugConsole console;
    ScriptedAds ads;
    ScriptedConsentPlatform consent;
    RecordedAnalytics analytics;

private:
    void StartKillThread();

    struct LogLine {
        Log::Level level;
        std::string text;
    };

    std::vector<LogLine> log;
    std::vector<std::string> expectedErrors;
    std::map<int, Vector2> fingers;
    // The part of a microsecond that the frames so far have not moved the clock by.
    double unmovedMicroseconds = 0;
    // Frames until the kill's thread starts, and what draws its moment; 0 when no kill is due.
    int framesToKill = 0;
    std::uint64_t killSeed = 0;
    // How long the last frame took on this machine, in microseconds.
    long long lastFrameMicroseconds = 1000;
};

} // namespace Zorvek::Tests
