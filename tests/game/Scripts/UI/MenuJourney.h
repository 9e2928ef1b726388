// What the menu's journeys share: a launch through the consent window and the loading cover to the menu, a whole
// level played by a finger that steers for fruit, and the menu's objects by name.
#pragma once

#include "engine/canvas/Controls.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "game/Scripts/UI/LocationPreview.h"
#include "game/Scripts/UI/UIMenuManager.h"
#include "tests/game/Scripts/Game/Level/ScriptedPlayer.h"
#include "tests/game/Scripts/UI/LevelEnd.h"

namespace Zorvek::Tests {

using Brantel::Scripts::Systems::CurrencySystem::GameCurrencyManager;

inline UIMenuManager& MenuManager() {
    return Scenes::Root().Find("Menu Manager")->Require<UIMenuManager>();
}

inline std::string BalanceShown(const App& app) {
    return app.Find("Coins/Label")->Require<Label>().Text();
}

// A first launch as a player meets it: the consent window is accepted by its button, and the menu is waited for
// until its cover has lifted and Play can be pressed.
inline void AcceptConsentAndReachTheMenu(App& app) {
    ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("GDPR Window/Accept"); }, 5));
    app.Tap("GDPR Window/Accept");
    ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Play Button"); }, 15));
}

// Play, and past the boosts panel that offers a boost for an ad when one is ready, without one, into the level.
inline void PlayFromTheMenu(App& app) {
    app.Tap("Play Button");
    ASSERT_TRUE(app.RunUntil(
        [&app] { return Scenes::CurrentIndex() == GameSceneIndex || app.CanTap("Boosts Panel/No Thanks"); }, 3));
    if (Scenes::CurrentIndex() != GameSceneIndex)
        app.Tap("Boosts Panel/No Thanks");
    ASSERT_TRUE(app.RunUntil([] { return Scenes::CurrentIndex() == GameSceneIndex; }, 3));
}

// The first level's two tutorial panels, each confirmed by its OK.
inline void ConfirmTheTutorial(App& app) {
    ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Steering Tutorial/OK"); }, 5));
    app.Tap("Steering Tutorial/OK");
    ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Sprint Tutorial/OK"); }, 8));
    app.Tap("Sprint Tutorial/OK");
}

// Toward the nearest fruit, bent away from the rivals' bodies close ahead, as a careful player steers.
inline Vector3 CarefulHeading(const ScriptedPlayer& player) {
    constexpr float Wary = 5;
    constexpr float Fear = 6;
    const Vector3 head = Flattened(player.Root().Position());
    Vector3 heading{};
    if (const Food* food = player.NearestFruit())
        heading = Normalized(Flattened(food->Object().Position()) - head);
    const auto& snakes = LevelSetUp().SnakesTransforms();
    for (std::size_t rival = 1; rival < snakes.size(); ++rival) {
        if (!snakes[rival])
            continue;
        for (const Ref<SceneObject>& bone : snakes[rival]->Require<BodyController>().Bones()) {
            const Vector3 away = head - Flattened(bone->Position());
            const float distance = Length(away);
            if (distance > 0.01f && distance < Wary)
                heading += away * (Fear / (distance * distance * distance));
        }
    }
    return Length(heading) > 0.001f ? Normalized(heading) : player.Root().Forward();
}

// Steers for the nearest fruit for `steeringSeconds` of the level, then lets the snake run on by itself until the
// clock ends the level. A death is answered on the revive offer's button, by a watched ad.
inline void PlayUntilTheClockEnds(App& app, float steeringSeconds) {
    ScriptedPlayer player(app);
    const double start = Time::Now();
    bool pressed = false;
    while (GameStateManager::CurrentState() != GameState::LevelComplete) {
        if (GameStateManager::CurrentState() == GameState::LevelFailed) {
            if (pressed)
                app.Release();
            pressed = false;

            ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Revive Offer/Revive"); }, 3));
            // Once its buttons have popped in.
            app.Run(0.4f);
            app.Tap("Revive Offer/Revive");
            ASSERT_TRUE(app.RunUntil([] { return GameStateManager::CurrentState() == GameState::Game; }, 5));
            continue;
        }
        const bool steers = Time::Now() - start < steeringSeconds;
        if (steers && !pressed) {
            app.Press(ScriptedPlayer::Anchor);
            pressed = true;
        } else if (steers) {
            const Vector3 toward = CarefulHeading(player);
            app.MoveTo(ScriptedPlayer::Anchor + Vector2(toward.x, toward.z) * ScriptedPlayer::DragLength);
        } else if (pressed) {
            app.Release();
            pressed = false;
        }
        app.Step();
        ASSERT_LT(Time::Now() - start, 200) << "the level never ended";
    }
    if (pressed)
        app.Release();
}

// The names of the analytics records sent so far, in order.
inline std::vector<std::string> ReportNames(const App& app) {
    std::vector<std::string> names;
    for (const RecordedAnalytics::Report& report : app.analytics.reports)
        names.push_back(report.name);
    return names;
}

} // namespace Zorvek::Tests

namespace Zorvek::Tests {

// Empties the focused field by its backspace key, then types `text` into it.
inline void Retype(App& app, const std::string& text) {
    while (TextField::Focused() && !TextField::Focused()->Text().empty())
        app.PressKey(Key::Backspace);
    if (!text.empty())
        app.Type(text);
}

} // namespace Zorvek::Tests
