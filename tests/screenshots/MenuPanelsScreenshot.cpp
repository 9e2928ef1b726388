// The daily challenge's popup and the weekly event's panels over the menu, opened by taps: the challenge in hand with
// its skip for an ad, the chest opened on its reward, the event screen, and the prize popup of a won event. Drawn
// offscreen into challenge.png, challenge-chest.png, event.png (and event-tall.png, event-wide.png) and
// event-prize.png.
#include "engine/core/Random.h"
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/Game/Data/EventManager.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"
#include "tests/screenshots/Picture.h"

namespace Zorvek::Tests {
namespace {

// The menu with its ads loaded and a moment to settle, `before` done, and the picture taken.
void DrawMenuPanel(const char* file, const std::function<void(App&)>& before, Pixels size = PhonePicture) {
    DrawMenuWithAds(
        file,
        [&](App& app) {
            app.Run(1.5f);
            before(app);
        },
        size);
}

TEST(MenuPanelsScreenshot, TheChallengeInHand) {
    DrawMenuPanel("challenge.png", [](App& app) {
        ChallengeManager::CurrentChallenge()->Advance(ChallengeManager::CurrentChallenge()->ActionAmount() / 3);
        app.Tap("Challenge Button");
        app.Run(2);
    });
}

TEST(MenuPanelsScreenshot, TheOpenedChest) {
    DrawMenuPanel("challenge-chest.png", [](App& app) {
        ChallengeManager::CurrentChallenge()->Advance(ChallengeManager::CurrentChallenge()->ActionAmount());
        app.Tap("Challenge Button");
        app.Run(1.5f);
        app.Tap("Open Chest Button");
        app.Run(1.3f);
    });
}

// On a phone's screen, a tall one and a wide one, each with the same rivals.
TEST(MenuPanelsScreenshot, TheEventScreen) {
    for (const auto& [size, file] :
         {std::pair{PhonePicture, "event.png"}, std::pair{Pixels{540, 1260}, "event-tall.png"},
          std::pair{Pixels{960, 540}, "event-wide.png"}}) {
        Random::Seed(11);
        DrawMenuPanel(
            file,
            [](App& app) {
                EventManager::UpdateEventData({.FoodTypes = {FoodType::Apple}, .FoodsCount = {25}});
                app.Tap("Event Button");
                app.Run(1.5f);
            },
            size);
    }
}

TEST(MenuPanelsScreenshot, TheWonPrize) {
    DrawMenuPanel("event-prize.png", [](App& app) {
        EventManager::PlayerTotalFruitsCountEvent = 5000;
        EventManager::UpdatePlayerPosition();
        EventManager::EventEndTime = WallClock::Now() - std::chrono::seconds(1);
        app.Run(1.5f);
    });
}

} // namespace
} // namespace Zorvek::Tests
