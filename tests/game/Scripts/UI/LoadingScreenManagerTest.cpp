#include "game/Scripts/UI/LoadingScreenManager.h"
#include "engine/core/Time.h"
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/framework/consent/ConsentFlow.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"

namespace Zorvek::Tests {
namespace {

using Brantel::Scripts::Systems::AdvertisingSystem::AdvertisingManager;

bool CoverIsUp(const App& app) {
    return app.IsVisible("Loading Cover");
}

// The cover waits for consent at the first launch; offline it lifts in the frame consent ends, and never shows again
// in the process, even after a level.
TEST(LoadingCover, OfflineLiftsWithConsentAndNeverComesBack) {
    Phone phone;
    phone.Launch([](App& app) {
        app.device.isNetworkReachable = false;
        ASSERT_TRUE(app.RunUntil([&app] { return GdprWindowOf(app) != nullptr; }, 10));
        app.Run(1);
        EXPECT_TRUE(CoverIsUp(app));
        EXPECT_FALSE(app.CanTap("Play Button")) << "the cover takes the touches";
        ASSERT_TRUE(app.RunUntil(
            [&app] {
                if (GdprWindowOf(app))
                    GdprWindowOf(app)->Accept();
                return AdvertisingManager::HasUserPassedConsentDialogs();
            },
            20));
        EXPECT_FALSE(CoverIsUp(app)) << "in the frame consent ended";
        EXPECT_TRUE(app.CanTap("Play Button"));

        app.Tap("Play Button");
        app.Step(2);
        ASSERT_EQ(Scenes::CurrentIndex(), GameSceneIndex);
        app.LoadScene(0);
        EXPECT_FALSE(CoverIsUp(app)) << "the menu after a level has no cover, not even for a frame";
    });
}

// Online, the cover waits after consent for both kinds of ad, or for eight seconds of game time when none fills.
TEST(LoadingCover, OnlineWaitsForBothAdsOrEightSeconds) {
    for (const bool fills : {true, false}) {
        SCOPED_TRACE(fills ? "ads fill" : "no fill");
        Phone phone;
        phone.Launch([fills](App& app) {
            app.ads.fills = fills;
            app.ads.loadSeconds = 2;
            ASSERT_TRUE(AcceptGdprWindow(app, 10));
            ASSERT_TRUE(app.RunUntil([] { return AdvertisingManager::HasUserPassedConsentDialogs(); }, 20));
            const double consented = Time::Now();
            EXPECT_TRUE(CoverIsUp(app));
            ASSERT_TRUE(app.RunUntil([&app] { return !CoverIsUp(app); }, 20));
            const double waited = Time::Now() - consented;
            if (fills) {
                EXPECT_TRUE(AdvertisingManager::IsInterstitialAdAvailable() &&
                            AdvertisingManager::IsRewardedAdAvailable());
                EXPECT_LT(waited, LoadingScreenManager::WaitForAdsSeconds);
            } else {
                EXPECT_GT(waited, LoadingScreenManager::WaitForAdsSeconds);
                EXPECT_LT(waited, LoadingScreenManager::WaitForAdsSeconds + 0.1);
            }
        });
    }
}

// With the ads switched off, or a consent flow that could not start, the consent flag never turns true: the cover
// lifts all the same and the game is played without ads.
TEST(LoadingCover, LiftsWhenTheGameRunsWithoutAds) {
    Phone adsOff;
    TurnAdsOff(adsOff);
    adsOff.Launch([](App& app) {
        app.Step(3);
        EXPECT_FALSE(CoverIsUp(app));
        EXPECT_FALSE(AdvertisingManager::HasUserPassedConsentDialogs());
    });

    Phone brokenConsent;
    brokenConsent.RemoveResource("UserConsentSettings.json");
    brokenConsent.Launch([](App& app) {
        app.ExpectError("Can't find User Consent Settings");
        app.Run(1);
        EXPECT_FALSE(CoverIsUp(app));
        app.Tap("Play Button");
        app.Step(2);
        EXPECT_EQ(Scenes::CurrentIndex(), GameSceneIndex);
    });
}

constexpr Pixels Size{108, 192};

// The sky of the cover is drawn as a gradient, light at the top and deep at the bottom, and the sun's glow behind the
// name shows: neither comes out as one flat colour.
TEST(LoadingCover, ItsSkyAndSunAreDrawnAsGradients) {
    Phone phone;
    phone.Launch([](App& app) {
        app.device.screenSize = Size;
        Testing::OffscreenDrawing drawing(Size);
        app.Run(0.6f);
        ASSERT_TRUE(CoverIsUp(app));
        if (SceneObject* window = app.Find("GDPR Window"))
            window->Hide();
        drawing.renderer.Draw(Size);
        const Bitmap picture = drawing.renderer.CaptureScreen();
        // Shares of the width and the height from the top left, where neither the rays, the island nor the name lie.
        const auto at = [&picture](float x, float y) {
            return picture.At(Pixels(glm::floor(Vector2(Size) * Vector2(x, 1 - y))));
        };
        const Color top = at(0.02f, 0.1f);
        const Color bottom = at(0.02f, 0.98f);
        EXPECT_GT(top.g - bottom.g, 0.2f) << "the sky deepens downward";
        const Color sun = at(0.5f, 0.3f);
        EXPECT_GT(sun.r, top.r + 0.3f) << "the sun's glow is lighter than the sky round it";
    });
}

} // namespace
} // namespace Zorvek::Tests
