// What the end-screen tests and pictures share: a level of the first island with the ads on, the player's snake fed
// with the island's own fruit, its death, and the level's analytics record as the services received it.
#pragma once

#include "engine/core/Random.h"
#include "game/Scripts/UI/UIGameManager.h"
#include "tests/framework/consent/ConsentFlow.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"

#include <map>
#include <optional>

namespace Zorvek::Tests {

using namespace Scripts::UI;

inline UIGameManager& EndScreenManager() {
    return Scenes::Root().Find("In-Level Screen")->Require<UIGameManager>();
}

// Interstitials may show from the start and right after one another, so that Collect and Leave go through one.
inline void AdsWithoutWaits(Phone& phone) {
    phone.ReplaceResource("Advertising System/Settings.json", R"({
        "useAdvertisingSystem": true, "appId": "local-placeholder-app", "firstInterstitialShowDelay": 0,
        "interstitialShowCooldown": 0, "adLoadDelay": 1, "adUnitsSettings": ""})");
}

// The island afresh, once both kinds of ad are loaded; the same spawns and rivals every time.
inline void LoadLevelWithAds(App& app, int locationIndex = 0) {
    app.consent.isConsentRegion = false;
    app.ads.showSeconds = 0.5f;
    PassConsentAndLoadAds(app);
    Random::Seed(3);
    LoadLevel(app, locationIndex);
}

// Puts `count` of the fruit of that kind that lies free on the island into the player's snake.
inline void FeedPlayer(FoodType type, int count) {
    BodyController& player = PlayerBody();
    for (Food* food : PickupsOnIsland<Food>()) {
        if (count == 0)
            break;
        if (food->FoodType() == type && food->Object().IsShown() && !food->IsFlying()) {
            player.SetFood(*food, false);
            --count;
        }
    }
}

// As a rival's body would: the last life goes, and the level fails a second later.
inline void KillPlayer() {
    PlayerBody().Object().Require<PlayerController>().CheckLives();
}

// The "level_finish" records received so far, each as its values by key.
inline std::vector<std::map<std::string, std::string>> LevelFinishes(const App& app) {
    std::vector<std::map<std::string, std::string>> finishes;
    for (const RecordedAnalytics::Report& report : app.analytics.ReportsNamed("level_finish")) {
        std::map<std::string, std::string>& values = finishes.emplace_back();
        for (const auto& [key, value] : report.parameters)
            values[key] = TextOf(value);
    }
    return finishes;
}

// Waits for the first "level_finish" record and gives it, or nothing after a few seconds.
inline std::optional<std::map<std::string, std::string>> AwaitLevelFinish(App& app) {
    if (!app.RunUntil([&app] { return !LevelFinishes(app).empty(); }, 5))
        return std::nullopt;
    return LevelFinishes(app).front();
}

} // namespace Zorvek::Tests
