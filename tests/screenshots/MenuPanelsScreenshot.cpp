// The daily challenge's popup and the weekly event's panels over the menu, opened by taps: the challenge in hand with
// its skip for an ad, the chest opened on its reward, the event screen, and the prize popup of a won event. Drawn
// offscreen into challenge.png, challenge-chest.png, event.png and event-prize.png.
#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/Game/Data/EventManager.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/framework/consent/ConsentFlow.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"

namespace Zorvek::Tests {
namespace {

constexpr Pixels Size{540, 960};

// The menu with its ads loaded, `before` done, and the picture taken.
void DrawMenuPanel(const char* file, const std::function<void(App&)>& before) {
    Phone phone;
    phone.Launch([&](App& app) {
        app.device.screenSize = Size;
        Screen::qualityLevel = 1;
        Testing::OffscreenDrawing drawing(Size);
        app.consent.isConsentRegion = false;
        PassConsentAndLoadAds(app);
        app.Run(1.5f);
        before(app);
        drawing.renderer.Draw(Size);
        drawing.renderer.Draw(Size);
        SavePng(drawing.renderer.CaptureScreen(), file);
    });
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

TEST(MenuPanelsScreenshot, TheEventScreen) {
    DrawMenuPanel("event.png", [](App& app) {
        EventManager::UpdateEventData({.FoodTypes = {FoodType::Apple}, .FoodsCount = {25}});
        app.Tap("Event Button");
        app.Run(1.5f);
    });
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
