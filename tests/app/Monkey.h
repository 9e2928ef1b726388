// A player who presses whatever is there: seeded random taps on what can be tapped and anywhere else, drags, several
// fingers, the app sent away and back, the clock moved either way, text typed into whatever has the keyboard and
// random answers from the ad network, and the desktop's debug console opened and used as anything else is. And the way
// back from wherever it got to: the buttons that close, go back or go on, pressed until the menu's Play starts a level.
#pragma once

#include "engine/Application.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Random.h"
#include "tests/game/Scripts/UI/MenuJourney.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <deque>
#include <set>

namespace Zorvek::Tests {

constexpr int MenuSceneIndex = 0;

// The middle of every control that a tap there would reach now, by the same hit test a finger meets, with its name.
inline std::vector<std::pair<std::string, Vector2>> TappableControls() {
    Canvas::LayOutAll();
    std::vector<std::pair<std::string, Vector2>> found;
    const std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
        for (const auto& child : object.Children()) {
            if (!child->IsActive())
                continue;
            const auto* rect = child->Get<RectTransform>();
            if (rect && child->Get<Control>() && child->Get<Control>()->TakesPresses()) {
                const Vector2 middle = rect->ScreenRect().Center();
                const Graphic* top = Canvas::GraphicAt(middle);
                const auto isUnder = [](const SceneObject* lower, const SceneObject* upper) {
                    for (; lower; lower = lower->Parent()) {
                        if (lower == upper)
                            return true;
                    }
                    return false;
                };
                if (top && (isUnder(&top->Object(), child.get()) || isUnder(child.get(), &top->Object())))
                    found.emplace_back(child->Name(), middle);
            }
            visit(*child);
        }
    };
    visit(Scenes::Everything());
    return found;
}

// Names that a player who wants the menu back presses, first to last: what ends a level or a popup's question,
// then what closes, goes back or goes on. Play itself is not one of them.
constexpr std::array WaysOut{"Accept", "Deny",  "OK",        "Collect", "Skip", "Yes",  "Continue",
                             "Get",    "Claim", "No Thanks", "Close",   "Back", "Home", "Later"};

class Monkey {
public:
    Monkey(App& app, std::uint64_t seed) : app(app), chance(seed) {
        // The ad network answers at random for this launch: sometimes it has nothing, and each ad ends as it may.
        app.ads.fills = chance.Value() > 0.15f;
        app.ads.loadSeconds = chance.Range(0.05f, 3.0f);
        app.ads.showSeconds = chance.Range(0.2f, 4.0f);
        constexpr std::array Outcomes{ScriptedAds::Outcome::Watched, ScriptedAds::Outcome::Clicked,
                                      ScriptedAds::Outcome::Cancelled, ScriptedAds::Outcome::DisplayFailed};
        for (int ad = 0; ad < 200; ++ad)
            app.ads.outcomes.push_back(Outcomes[static_cast<std::size_t>(chance.Range(0, 4))]);
    }

    // Plays at random for this much game time, proving now and then that the menu can be reached from there.
    void Play(double seconds) {
        const double end = Time::RealNow() + seconds;
        double nextProof = Time::RealNow() + chance.Range(40.0f, 240.0f);
        while (Time::RealNow() < end && !testing::Test::HasFatalFailure() && !Application::IsQuitting()) {
            Act();
            if (Time::RealNow() >= nextProof && !Application::IsQuitting()) {
                ProveTheMenuWorks();
                nextProof = Time::RealNow() + chance.Range(40.0f, 240.0f);
            }
        }
    }

    // Back to the menu by its ways out, and a level started by its Play and left again. An app that the console's
    // reset has quit has no menu to prove; its next launch is a first one.
    void ProveTheMenuWorks() {
        if (Application::IsQuitting())
            return;
        Note("the way back");
        ASSERT_TRUE(ReachUsableMenu()) << History();
        ASSERT_TRUE(PlayStartsALevel()) << History();
        ASSERT_TRUE(ReachUsableMenu()) << History();
    }

    // Presses ways out until the menu's Play is there to be tapped. False when it never is.
    bool ReachUsableMenu(double maxSeconds = 150) {
        LiftEveryFinger();
        if (isAway)
            ComeBack();
        const double end = Time::RealNow() + maxSeconds;
        while (Time::RealNow() < end) {
            if (Scenes::CurrentIndex() == MenuSceneIndex && !app.console.IsOpen() && app.CanTap("Play Button"))
                return true;
            TakeAWayOut();
        }
        return false;
    }

    // From a usable menu, Play, past the boosts panel, loads a level that starts playing. Whatever comes up on
    // the way is answered as the way back answers it.
    bool PlayStartsALevel(double maxSeconds = 60) {
        const double end = Time::RealNow() + maxSeconds;
        while (Time::RealNow() < end) {
            if (Scenes::CurrentIndex() == GameSceneIndex) {
                if (GameStateManager::CurrentState() == GameState::Game)
                    return true;
                // The first level's tutorial holds it until its panel is confirmed.
                if (app.CanTap("Steering Tutorial/OK"))
                    app.Tap("Steering Tutorial/OK");
                app.Run(0.2f);
            } else if (app.CanTap("Boosts Panel/No Thanks")) {
                app.Tap("Boosts Panel/No Thanks");
                app.Run(0.2f);
            } else if (Scenes::CurrentIndex() == MenuSceneIndex && app.CanTap("Play Button")) {
                Note("Play");
                app.Tap("Play Button");
                app.Run(0.2f);
            } else {
                TakeAWayOut();
            }
        }
        return false;
    }

    // For a long run's summary: how often the console was opened, and taps made while it was open.
    int consoleOpenings = 0;
    int consoleActs = 0;

    // The last things done and what can be tapped now, for a failure's report.
    std::string History() const {
        std::string text = fmt::format("now in scene {}, state {}, with these to tap:", Scenes::CurrentIndex(),
                                       NameOf(GameStateManager::CurrentState()));
        for (const auto& control : TappableControls())
            text += " \"" + control.first + "\"";
        text += "\nthe monkey's last acts:";
        for (const std::string& act : recent)
            text += "\n  " + act;
        return text;
    }

private:
    static constexpr Vector2 Screen{1080, 1920};
    // Tuned so that a long run spends about as much game time in levels as in the menu.
    static constexpr float PlayChance = 0.1f;
    static constexpr float BackToTheMenuChance = 0.15f;
    static constexpr float ConsoleKeyChance = 0.015f;

    void Note(std::string act) {
        recent.push_back(fmt::format("{:8.2f} s, scene {}: {}", Time::RealNow(), Scenes::CurrentIndex(), act));
        // For watching a long run at work.
        if (std::getenv("ZORVEK_MONKEY_TRACE"))
            std::fprintf(stderr, "monkey %s\n", recent.back().c_str());
        if (recent.size() > 40)
            recent.pop_front();
    }

    // One press of the first way out there is, or a flick back to the first island, or a wait.
    void TakeAWayOut() {
        if (app.console.IsOpen() && chance.Value() < 0.5f) {
            Note("F1 to close the console");
            app.PressKey(Key::F1);
            return;
        }
        const auto controls = TappableControls();
        const auto wayOut = std::ranges::find_first_of(
            WaysOut, controls, [](const char* name, const auto& control) { return control.first == name; });
        if (wayOut != WaysOut.end()) {
            const auto control =
                std::ranges::find(controls, std::string(*wayOut), &std::pair<std::string, Vector2>::first);
            Note(fmt::format("way out: {}", *wayOut));
            app.TapAt(control->second);
            app.Run(0.3f);
        } else if (Scenes::CurrentIndex() == MenuSceneIndex && app.CanTap("Carousel")) {
            // An island still closed shows no Play: a flick up the screen goes back to the first, which is open.
            Note("flick to the first island");
            const Vector2 from = app.ScreenPositionOf("Carousel");
            app.Drag(from, from + Vector2(0, 0.6f * Screen.y), 4);
            app.Run(1);
        } else {
            app.Run(0.5f);
        }
    }

    Vector2 AnyPoint() { return {chance.Range(0.0f, Screen.x), chance.Range(0.0f, Screen.y)}; }

    void Act() {
        // Now and then the console's key, over whichever scene; once open, the console is mostly what is pressed.
        if (chance.Value() < ConsoleKeyChance) {
            Note(app.console.IsOpen() ? "F1 to close the console" : "F1 to open the console");
            consoleOpenings += app.console.IsOpen() ? 0 : 1;
            app.PressKey(Key::F1);
            return;
        }
        if (app.console.IsOpen() && chance.Value() < 0.6f) {
            if (chance.Value() < 0.3f) {
                TypeSomething();
            } else {
                ++consoleActs;
                TapAControl();
            }
            return;
        }
        // In a level a player mostly steers, long enough for the clock or a rival to end it now and then.
        if (Scenes::CurrentIndex() == GameSceneIndex && GameStateManager::CurrentState() == GameState::Game &&
            chance.Value() < 0.85f) {
            Steer(40);
            return;
        }
        // And in the menu, Play is what a player presses most, and from the menu's panels a player soon goes back to
        // it: a player comes to play levels, and a monkey that lingers in the menu's panels hardly ever meets a level.
        if (Scenes::CurrentIndex() == MenuSceneIndex && !app.console.IsOpen()) {
            const bool canPlay = app.CanTap("Play Button");
            if (canPlay && chance.Value() < PlayChance) {
                Note("Play");
                app.Tap("Play Button");
                return;
            }
            if (!canPlay && chance.Value() < BackToTheMenuChance) {
                TakeAWayOut();
                return;
            }
        }
        const float roll = chance.Value();
        if (roll < 0.34f) {
            TapAControl();
        } else if (roll < 0.42f) {
            const Vector2 at = AnyPoint();
            Note(fmt::format("tap at {:.0f}, {:.0f}", at.x, at.y));
            app.TapAt(at);
        } else if (roll < 0.52f) {
            const Vector2 from = AnyPoint();
            const Vector2 to = AnyPoint();
            const int frames = chance.Range(2, 40);
            Note(fmt::format("drag {:.0f}, {:.0f} to {:.0f}, {:.0f} in {} frames", from.x, from.y, to.x, to.y, frames));
            app.Drag(from, to, frames);
        } else if (roll < 0.70f) {
            Steer();
        } else if (roll < 0.76f) {
            SeveralFingers();
        } else if (roll < 0.81f) {
            GoAwayAndBack();
        } else if (roll < 0.84f) {
            MoveTheClock();
        } else if (roll < 0.87f) {
            TypeSomething();
        } else if (roll < 0.89f) {
            constexpr std::array Keys{Key::Space, Key::Enter, Key::Escape, Key::Backspace,
                                      Key::Left,  Key::Right, Key::Up,     Key::Down};
            const Key key = Keys[static_cast<std::size_t>(chance.Range(0, static_cast<int>(Keys.size())))];
            Note(fmt::format("key {}", static_cast<int>(key)));
            app.PressKey(key);
        } else {
            const float seconds = chance.Range(0.1f, 5.0f);
            Note(fmt::format("wait {:.1f} s", seconds));
            app.Run(seconds);
        }
    }

    void TapAControl() {
        const auto controls = TappableControls();
        if (controls.empty()) {
            app.Run(0.2f);
            return;
        }
        const auto& [name, at] = controls[static_cast<std::size_t>(chance.Range(0, static_cast<int>(controls.size())))];
        Note("tap " + name);
        app.TapAt(at);
        if (chance.Value() < 0.3f) {
            // Again at once, as an impatient finger does.
            Note("tap it again");
            app.TapAt(at);
        }
        app.Run(chance.Range(0.0f, 1.0f));
    }

    // A finger held down and moved about, as in a level, now and then with a second one for the sprint.
    void Steer(float longest = 12) {
        const float seconds = chance.Range(0.5f, longest);
        const bool sprints = chance.Value() < 0.3f;
        Note(fmt::format("steer for {:.1f} s{}", seconds, sprints ? " and sprint" : ""));
        const Vector2 anchor = ScriptedPlayer::Anchor;
        app.Press(anchor, 0);
        fingers.insert(0);
        const double end = Time::RealNow() + seconds;
        Vector2 toward = AnyPoint() - anchor;
        while (Time::RealNow() < end) {
            if (chance.Value() < 0.05f)
                toward = AnyPoint() - anchor;
            if (sprints && !fingers.contains(1) && chance.Value() < 0.05f) {
                app.Press(AnyPoint(), 1);
                fingers.insert(1);
            } else if (fingers.contains(1) && chance.Value() < 0.02f) {
                app.Release(1);
                fingers.erase(1);
            }
            app.MoveTo(anchor + glm::normalize(toward + Vector2(0.01f, 0)) * ScriptedPlayer::DragLength, 0);
            app.Step();
        }
        LiftEveryFinger();
    }

    // Two to four fingers down at once, moved, and lifted in another order.
    void SeveralFingers() {
        const int count = chance.Range(2, 5);
        Note(fmt::format("{} fingers", count));
        for (int finger = 0; finger < count; ++finger) {
            app.Press(AnyPoint(), finger);
            fingers.insert(finger);
            app.Step(chance.Range(0, 3));
        }
        const int frames = chance.Range(1, 60);
        for (int frame = 0; frame < frames; ++frame) {
            app.MoveTo(AnyPoint(), chance.Range(0, count));
            app.Step();
        }
        // Sometimes the app goes away with the fingers still down.
        if (chance.Value() < 0.2f)
            GoAwayAndBack();
        while (!fingers.empty()) {
            auto finger = fingers.begin();
            std::advance(finger, chance.Range(0, static_cast<int>(fingers.size())));
            app.Release(*finger);
            fingers.erase(finger);
            app.Step(chance.Range(0, 3));
        }
        app.Step();
    }

    void GoAwayAndBack() {
        const float seconds = chance.Range(0.0f, 3.0f);
        Note(fmt::format("away for {:.1f} s", seconds));
        app.GoToBackground();
        isAway = true;
        app.Run(seconds);
        if (chance.Value() < 0.3f)
            MoveTheClock();
        ComeBack();
    }

    void ComeBack() {
        app.ReturnToForeground();
        isAway = false;
    }

    // Mostly by minutes or hours, sometimes by days either way, and now and then past a week.
    void MoveTheClock() {
        const float roll = chance.Value();
        const double hours = roll < 0.5f   ? chance.Range(-2.0f, 6.0f)
                             : roll < 0.9f ? chance.Range(-72.0f, 72.0f)
                                           : chance.Range(100.0f, 400.0f);
        Note(fmt::format("clock {:+.1f} h", hours));
        app.device.now += TimeSpan(static_cast<TimeSpan::rep>(hours * 3600e6));
        app.Step();
    }

    // What a careless or hostile player types: markup, braces, quotes, very long text and bytes that are not UTF-8.
    void TypeSomething() {
        constexpr std::array Texts{"Bob",      "<color=#f00>red</color>",
                                   "<b>",      "{0}",
                                   "{}{{}}",   "%s%n",
                                   "\"'`",     "\\",
                                   "\xff\xfe", "\xc3",
                                   "\xe2\x82", "Zoë 🐍",
                                   "\t\n",     "",
                                   "7",        "-3",
                                   "12",       "99999999999999"};
        std::string text = Texts[static_cast<std::size_t>(chance.Range(0, static_cast<int>(Texts.size())))];
        if (chance.Value() < 0.1f)
            text = std::string(10000, 'W');
        Note(fmt::format("type {} bytes", text.size()));
        app.Type(text);
    }

    void LiftEveryFinger() {
        for (const int finger : fingers)
            app.Release(finger);
        if (!fingers.empty())
            app.Step();
        fingers.clear();
    }

    App& app;
    RandomSequence chance;
    std::set<int> fingers;
    bool isAway = false;
    std::deque<std::string> recent;
};

} // namespace Zorvek::Tests
