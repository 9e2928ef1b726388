/*
 * Drives the real game frame by frame inside a test, with the clock, the input and the outside
 * services in the test's hands. Construction points the engine's log, services and sound at this
 * object's members, and destruction takes the log and services back. Time passes only through
 * Step, while input is sent to the device and acts in the next frame, so the tapping and dragging
 * helpers run frames between their events. Logged errors are gathered and become test failures
 * unless the test said to expect them.
 */
#include "tests/support/App.h"

#include "app/Startup.h"
#include "engine/Application.h"
#include "engine/canvas/Graphics.h"
#include "engine/core/Random.h"
#include "engine/services/OutsideServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace Zorvek::Tests {

namespace {

// "Pause/Yes" gives Pause and Yes; an empty path gives no parts. The parts are views into path and
// must not outlive its text.
std::vector<std::string_view> PartsOf(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return parts;
}

// The first active descendant named parts[0] under which the rest of the parts can be found, depth first.
SceneObject* FindUnder(const SceneObject& object, std::span<const std::string_view> parts) {
    for (const auto& child : object.Children()) {
        if (!child->IsActive())
            continue;
        if (child->Name() == parts.front()) {
            if (parts.size() == 1)
                return child.get();
            if (SceneObject* found = FindUnder(*child, parts.subspan(1)))
                return found;
        }
        // Reached also when the child bears the name but lacks the rest below it, so a first Pause
        // without a Yes does not hide a later one that has it.
        if (SceneObject* found = FindUnder(*child, parts))
            return found;
    }
    return nullptr;
}

} // namespace

App::App(const PhoneSettings& settings) : device(settings) {
    Log::SetSink([this](Log::Level level, std::string_view text) {
        log.push_back({level, std::string(text)});
        if (level != Log::Level::Info)
            std::fprintf(stderr, "%s: %.*s\n", level == Log::Level::Error ? "error" : "warning",
                         static_cast<int>(text.size()), text.data());
    });
    SetCurrentServices({.haptics = &haptics,
                        .notifications = &notifications,
                        .console = &console,
                        .ads = &ads,
                        .consent = &consent,
                        .appMetrica = &analytics,
                        .appsFlyer = &analytics,
                        .firebase = &analytics,
                        .facebook = &analytics});
    Application::Start(device);
    SoundOutput::SetCurrent(&sound);
    Startup::RegisterContent();
}

// The sink captures this object and the services point at its members, so both must be unhooked
// before it goes.
App::~App() {
    Log::SetSink(nullptr);
    SetCurrentServices({});
}

void App::StartManagers() {
    Startup::StartManagers();
}

void App::StartGame() {
    Startup::StartGame();
    Step();
}

void App::Step(int frames) {
    const double frameSeconds = 1.0 / framesPerSecond;
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves in whole microseconds and the rest is carried over. At 60 frames a
        // second a frame is 16666.67, and dropping the fraction would leave the clock 40
        // microseconds short after every second.
        const double microseconds = frameSeconds * 1e6 + unmovedMicroseconds;
        const double whole = std::floor(microseconds);
        unmovedMicroseconds = microseconds - whole;
        device.now += TimeSpan(static_cast<TimeSpan::rep>(whole));
        // Counted down before the frame runs, so that with framesToKill at 1 the thread starts
        // just ahead of the very next frame.
        if (framesToKill > 0 && --framesToKill == 0)
            StartKillThread();
        const auto frameStart = std::chrono::steady_clock::now();
        // Credited before the frame runs, so a frame that switches scenes counts for the scene it
        // began in.
        secondsInScene[Scenes::CurrentIndex()] += frameSeconds;
        Application::RunFrame(frameSeconds);
        lastFrameMicroseconds =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - frameStart)
                .count();
    }
}

void App::KillDuringFrame(int frames, std::uint64_t seed) {
    // At least 1, since 0 stands for no kill.
    framesToKill = std::max(frames, 1);
    killSeed = seed;
}

// SIGKILL cannot be caught, so failures must be reported and buffers flushed before the thread
// starts.
void App::StartKillThread() {
    FailOnUnexpectedErrors();
    RandomSequence moment(killSeed);
    const auto delay = std::chrono::microseconds(
        static_cast<long long>(moment.Value() * static_cast<float>(std::max(lastFrameMicroseconds, 1LL))));
    std::fflush(nullptr);
    // Holds only a copy of the delay and is detached, as nothing will be left to join it.
    std::thread([delay] {
        std::this_thread::sleep_for(delay);
        kill(getpid(), SIGKILL);
    }).detach();
}

void App::Run(float realSeconds) {
    Step(static_cast<int>(std::lround(realSeconds * static_cast<float>(framesPerSecond))));
}

// The test is asked before each frame and once more after the last, so one that holds already runs
// no frame, and one that comes true in the final frame still counts.
bool App::RunUntil(const std::function<bool()>& test, float maxRealSeconds) {
    const auto maxFrames = static_cast<int>(std::ceil(maxRealSeconds * static_cast<float>(framesPerSecond)));
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (test())
            return true;
        Step();
    }
    return test();
}

void App::LoadScene(int buildIndex) {
    Scenes::Load(buildIndex);
    Step();
}

void App::Press(Vector2 position, int finger) {
    if (fingers.contains(finger))
        throw std::logic_error("finger " + std::to_string(finger) + " is down already");
    fingers[finger] = position;
    device.Send(FingerEvent{FingerEvent::Kind::Down, finger, position});
}

void App::MoveTo(Vector2 position, int finger) {
    if (!fingers.contains(finger))
        throw std::logic_error("finger " + std::to_string(finger) + " is not down");
    fingers[finger] = position;
    device.Send(FingerEvent{FingerEvent::Kind::Move, finger, position});
}

void App::Release(int finger) {
    const auto held = fingers.find(finger);
    if (held == fingers.end())
        throw std::logic_error("finger " + std::to_string(finger) + " is not down");
    device.Send(FingerEvent{FingerEvent::Kind::Up, finger, held->second});
    fingers.erase(held);
}

void App::TapAt(Vector2 position) {
    Press(position);
    Step();
    Release();
    Step();
}

Vector2 App::ScreenPositionOf(std::string_view path) const {
    const SceneObject* object = Find(path);
    const auto* rect = object ? object->Get<RectTransform>() : nullptr;
    if (!rect)
        throw std::logic_error("no widget \"" + std::string(path) + "\" is shown");
    // Brings the layout up to date first, since widgets may have been moved or added after the
    // last frame.
    Canvas::LayOutAll();
    return rect->ScreenRect().Center();
}

void App::Tap(std::string_view path) {
    TapAt(ScreenPositionOf(path));
}

bool App::CanTap(std::string_view path) const {
    const SceneObject* object = Find(path);
    if (!object || !object->Get<RectTransform>())
        return false;
    const Graphic* top = Canvas::GraphicAt(ScreenPositionOf(path));
    if (!top)
        return false;
    // Walks up the parents starting with lower itself, so an object counts as under itself.
    const auto isUnder = [](const SceneObject* lower, const SceneObject& upper) {
        for (; lower; lower = lower->Parent()) {
            if (lower == &upper)
                return true;
        }
        return false;
    };
    // What takes the tap is the object itself, a part of it, or what it is a part of, as a button's label is.
    return isUnder(&top->Object(), *object) || isUnder(object, top->Object());
}

// Moves in equal steps, the last landing exactly on the end point: 10 frames give 10 moves, and 12
// frames run in all with those for the press and the release.
void App::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Release();
    Step();
}

void App::PressKey(Key key) {
    device.Send(KeyEvent{key, true});
    Step();
    device.Send(KeyEvent{key, false});
    Step();
}

void App::Type(const std::string& text) {
    device.Send(TextEvent{text});
    Step();
}

void App::GoToBackground() {
    device.Send(FocusEvent{false});
    device.Send(PauseEvent{true});
    Step();
}

void App::ReturnToForeground() {
    device.Send(PauseEvent{false});
    device.Send(FocusEvent{true});
    Step();
}

// The logged errors must become failures first, as the exit status is read from HasFailure. _exit
// runs no destructors or exit handlers, so nothing more is saved on the way out, and it flushes
// nothing either, hence the flush.
void App::Kill() {
    FailOnUnexpectedErrors();
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

SceneObject* App::Find(std::string_view path) const {
    const std::vector<std::string_view> parts = PartsOf(path);
    if (parts.empty())
        return nullptr;
    return FindUnder(Scenes::Everything(), parts);
}

int App::TimesLogged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log, [text](const LogLine& line) { return line.text.find(text) != std::string::npos; }));
}

int App::LinesLogged(Log::Level level) const {
    return static_cast<int>(std::ranges::count_if(log, [level](const LogLine& line) { return line.level == level; }));
}

// Looked at only when the log is checked, so it may come after the error itself. One text excuses
// every error line that contains it, and none has to turn up.
void App::ExpectError(std::string text) {
    expectedErrors.push_back(std::move(text));
}

void App::FailOnUnexpectedErrors() const {
    for (const LogLine& line : log) {
        if (line.level != Log::Level::Error)
            continue;
        const bool isExpected = std::ranges::any_of(expectedErrors, [&line](const std::string& expected) {
            return line.text.find(expected) != std::string::npos;
        });
        if (!isExpected)
            ADD_FAILURE() << "unexpected error logged: " << line.text;
    }
}

} // namespace Zorvek::Tests
