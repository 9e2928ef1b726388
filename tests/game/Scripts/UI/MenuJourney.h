// What the game's journeys share: a launch through the consent window and the loading cover to the menu, a whole
// level played by a finger that steers for fruit or coins, or into a rival, the menu's objects by name, and the
// analytics records as the services received them.
#pragma once

#include "content/Layers.h"
#include "engine/canvas/Controls.h"
#include "engine/physics/Physics.h"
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
    const Vector3 head = Flattened(player.Root().Position());
    Vector3 heading{};
    if (const Food* food = player.NearestFruit())
        heading = Normalized(Flattened(food->Object().Position()) - head);
    heading += AwayFromRivalBodies(head);
    return Length(heading) > 0.001f ? Normalized(heading) : player.Root().Forward();
}

// Toward the nearest coin lying on the island, as on the bonus level, where there is nothing else to steer for.
inline Vector3 HeadingForCoins(const ScriptedPlayer& player) {
    const Vector3 head = Flattened(player.Root().Position());
    const Coin* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Coin* coin : PickupsOnIsland<Coin>()) {
        if (!coin->Object().IsShown() || coin->IsFlying())
            continue;
        const float distance = Distance(Flattened(coin->Object().Position()), head);
        if (distance < best) {
            best = distance;
            nearest = coin;
        }
    }
    return nearest ? Normalized(Flattened(nearest->Object().Position()) - head) : player.Root().Forward();
}

// Away from the rivals' heads and bodies, and back toward the middle once out near the shore: a player who has
// stopped going for fruit but still minds the snake.
inline Vector3 WaryHeading(const ScriptedPlayer& player) {
    constexpr float Inland = 10;
    const Vector3 head = Flattened(player.Root().Position());
    Vector3 heading = Flattened(player.Root().Forward());
    if (Length(head) > Inland)
        heading = Normalized(-head);
    heading += AwayFromRivalBodies(head) + AwayFromRivalHeads(head);
    return Length(heading) > 0.001f ? Normalized(heading) : player.Root().Forward();
}

// Steers by `heading` for `steeringSeconds` of the level, then warily, no longer going for anything, until the clock
// ends the level. A death is answered on the revive offer's button, by a watched ad. A snake left to run by itself
// would go where its nose points and, among the rivals, die within the minute.
inline void PlayUntilTheClockEnds(App& app, float steeringSeconds,
                                  Vector3 (*heading)(const ScriptedPlayer&) = &CarefulHeading) {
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
        if (!pressed) {
            app.Press(ScriptedPlayer::Anchor);
            pressed = true;
        } else {
            const Vector3 toward = Time::Now() - start < steeringSeconds ? heading(player) : WaryHeading(player);
            app.MoveTo(ScriptedPlayer::Anchor + Vector2(toward.x, toward.z) * ScriptedPlayer::DragLength);
        }
        app.Step();
        ASSERT_LT(Time::Now() - start, 200) << "the level never ended";
    }
    if (pressed)
        app.Release();
}

// Steers for fruit, carefully, for `seconds` of the level, and lifts the finger; the level must still be running.
inline void SteerForFruit(App& app, float seconds) {
    ScriptedPlayer player(app);
    const double start = Time::Now();
    app.Press(ScriptedPlayer::Anchor);
    while (Time::Now() - start < seconds) {
        ASSERT_EQ(GameStateManager::CurrentState(), GameState::Game) << "the level ended while steering for fruit";
        const Vector3 toward = CarefulHeading(player);
        app.MoveTo(ScriptedPlayer::Anchor + Vector2(toward.x, toward.z) * ScriptedPlayer::DragLength);
        app.Step();
    }
    app.Release();
    app.Step();
}

// A finger that goes down on the carousel, moves `pixels` up the screen (down when negative) in even steps, and rests
// before it lifts when `rests` is set; otherwise it lifts at once, a flick of its last step. A rested swipe of 0.45 of
// the screen's height downward brings the next island into view.
inline void Swipe(App& app, float pixels, int steps, bool rests) {
    const Vector2 from = app.ScreenPositionOf("Carousel");
    app.Press(from);
    app.Step();
    for (int step = 1; step <= steps; ++step) {
        app.MoveTo(from + Vector2(0, pixels * static_cast<float>(step) / static_cast<float>(steps)));
        app.Step();
    }
    if (rests)
        app.Run(0.3f);
    app.Release();
    app.Step();
}

inline float BonusBarCutOff(const App& app) {
    return app.Find("Bonus Bar/Fill")->Require<SoftMask>().CutOff;
}

// Steers the player's head into a rival's body until the level has failed, a second after the crash, and lifts the
// finger once the snake is dead. While no rival is in reach, or one has been chased for a few seconds without
// getting closer, the snake roams for fruit for a while, as a player goes round what is in the way. The level must
// not end otherwise within `maxSeconds` of game time.
inline void CrashIntoARival(App& app, float maxSeconds = 60) {
    constexpr double ChaseSeconds = 3;
    constexpr double RoamSeconds = 2;
    // A player moves the finger now and then, not at every frame.
    constexpr double AimSeconds = 1;
    ScriptedPlayer player(app);
    const double start = Time::Now();
    double phaseStart = start;
    bool roams = false;
    float closest = std::numeric_limits<float>::max();
    app.Press(ScriptedPlayer::Anchor);
    // The finger goes down in a frame of its own: a drag in the same frame would set where the steering is measured
    // from, and every heading after it would lean that way.
    app.Step();
    bool pressed = true;
    Vector3 toward = player.Root().Forward();
    double nextAim = start;
    while (GameStateManager::CurrentState() != GameState::LevelFailed) {
        ASSERT_NE(GameStateManager::CurrentState(), GameState::LevelComplete) << "the clock ran out first";
        ASSERT_LT(Time::Now() - start, maxSeconds) << "no rival was run into";
        if (pressed && player.Root().Require<PlayerController>().IsDestroyed()) {
            app.Release();
            pressed = false;
        } else if (pressed) {
            if (Time::Now() >= nextAim) {
                const std::optional<Vector3> chase = roams ? std::nullopt : HeadingIntoARival(player);
                toward = chase ? *chase : CarefulHeading(player);
                nextAim = Time::Now() + AimSeconds;
            }
            app.MoveTo(ScriptedPlayer::Anchor + Vector2(toward.x, toward.z) * ScriptedPlayer::DragLength);
        }
        app.Step();
        // How near the chase has come, against how near it was when this stretch of it began.
        float nearest = std::numeric_limits<float>::max();
        const Vector3 head = Flattened(player.Root().Position());
        const auto& snakes = LevelSetUp().SnakesTransforms();
        for (std::size_t rival = 1; rival < snakes.size(); ++rival) {
            if (snakes[rival]->Require<EnemyController>().IsDestroyed())
                continue;
            for (const Ref<SceneObject>& bone : snakes[rival]->Require<BodyController>().Bones())
                nearest = std::min(nearest, Distance(Flattened(bone->Position()), head));
        }
        const double phase = Time::Now() - phaseStart;
        if (roams && phase > RoamSeconds) {
            roams = false;
            phaseStart = Time::Now();
            closest = nearest;
        } else if (!roams && phase > ChaseSeconds) {
            roams = nearest > closest - 1;
            phaseStart = Time::Now();
            closest = nearest;
        }
    }
    if (pressed)
        app.Release();
}

// The ad records sent so far, each with its kind and placement.
struct AdRecord {
    std::string name, type, placement;
    bool operator==(const AdRecord&) const = default;
};

inline std::vector<AdRecord> AdRecords(const App& app) {
    std::vector<AdRecord> records;
    for (const RecordedAnalytics::Report& report : app.analytics.reports) {
        if (!report.name.starts_with("video_ads"))
            continue;
        AdRecord& record = records.emplace_back(AdRecord{.name = report.name});
        for (const auto& [key, value] : report.parameters) {
            if (key == "ad_type")
                record.type = TextOf(value);
            if (key == "placement")
                record.placement = TextOf(value);
        }
    }
    return records;
}

// The three records of an ad shown and watched to its end, at that placement.
inline std::vector<AdRecord> WatchedAd(const std::string& type, const std::string& placement) {
    return {{"video_ads_available", type, placement},
            {"video_ads_started", type, placement},
            {"video_ads_watch", type, placement}};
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
