/*
 * Checks two small helpers with a static interface, in a game launched by LaunchManagers and not
 * through the menu: the notice of a change in rewarded ads, and the switch that blocks touches.
 * Each test adds the component to the scene by hand and then lets frames pass, so that it can take
 * effect before the static state is read.
 */
#include "engine/scene/Scenes.h"
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "game/Scripts/UI/AdChecker.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "tests/framework/consent/ConsentFlow.h"
#include "tests/support/Phone.h"

namespace Zorvek::Scripts::UI {
namespace {

using Brantel::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Tests::App;
using Tests::Phone;

// An ad that finishes loading is one notice, and showing it, which takes the flag down, is another.
TEST(AdChecker, RaisesOnceForEachChangeOfTheRewardedFlag) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        app.consent.isConsentRegion = false;
        Scenes::Root().AddChild("Ads").Add<AdChecker>();
        // Static, because the handler stays in a static event with no removal here and must not
        // refer to locals that are gone.
        static int notices = 0;
        static bool availableAtNotice = false;
        AdChecker::AdvertisingChangedState.Add([] {
            ++notices;
            availableAtNotice = AdvertisingManager::IsRewardedAdAvailable();
        });
        Tests::PassConsentAndLoadAds(app);
        EXPECT_EQ(notices, 1);
        EXPECT_TRUE(availableAtNotice);

        AdvertisingManager::ShowRewardedAd("revive", [](bool) {});
        app.Step();
        EXPECT_EQ(notices, 2);
        EXPECT_FALSE(availableAtNotice);
        // Five more steps may let the next ad finish loading, which is a real change, so the count
        // may be 2 or 3 but no more.
        app.Step(5);
        EXPECT_LE(notices, 3) << "no notice without a change";
    });
}

// There is no counting, and a new scene's manager lifts a block that the scene before left on.
TEST(DeactivateTouchManager, OneReleaseUndoesEveryBlockAndANewSceneStartsReleased) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        auto put = [] {
            SceneObject& shield = Scenes::Root().AddChild("Shield");
            Scenes::Root().AddChild("Touches").Add<DeactivateTouchManager>(shield);
        };
        put();
        app.Step();
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        DeactivateTouchManager::DeactivateTouch();
        DeactivateTouchManager::DeactivateTouch();
        EXPECT_TRUE(DeactivateTouchManager::IsBlocked());
        DeactivateTouchManager::ActivateTouch();
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());

        // The block is left on across the scene change; the new manager, added after the load and
        // given one frame to start, has to lift it.
        DeactivateTouchManager::DeactivateTouch();
        app.LoadScene(0);
        put();
        app.Step();
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
    });
}

} // namespace
} // namespace Zorvek::Scripts::UI
