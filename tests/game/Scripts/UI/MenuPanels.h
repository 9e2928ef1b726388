// What the tests of the menu's challenge popup and event panels share: the menu with its ads loaded, and a look at
// the challenge in play.
#pragma once

#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "tests/framework/consent/ConsentFlow.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"

namespace Zorvek::Tests {

using Brantel::Scripts::Systems::CurrencySystem::GameCurrencyManager;

// The menu up, its buttons in, and a rewarded ad loaded.
inline void MenuWithAds(App& app) {
    app.consent.isConsentRegion = false;
    app.ads.showSeconds = 0.5f;
    PassConsentAndLoadAds(app);
    ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Challenge Button") && app.CanTap("Play Button"); }, 5));
}

inline Challenge& CurrentChallenge() {
    return *ChallengeManager::CurrentChallenge();
}

// As a level's end would: the whole target of the challenge in play.
inline void CompleteChallenge() {
    ChallengeManager::Credit(CurrentChallenge().ChallengeType(), CurrentChallenge().ActionAmount());
}

inline void OpenChallengePopup(App& app) {
    app.Tap("Challenge Button");
    app.Run(1.5f);
}

// A rewarded ad shown with that outcome, and its end come back to the game.
inline void WatchAd(App& app, const std::string& button, ScriptedAds::Outcome outcome) {
    app.ads.outcomes = {outcome};
    const std::size_t shows = app.ads.shows.size();
    app.Tap(button);
    ASSERT_EQ(app.ads.shows.size(), shows + 1) << "the ad shows at once";
    EXPECT_TRUE(DeactivateTouchManager::IsBlocked());
    app.Run(1);
}

} // namespace Zorvek::Tests
