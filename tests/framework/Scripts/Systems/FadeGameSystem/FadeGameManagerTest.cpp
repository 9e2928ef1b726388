/*
 * Checks the black image that covers a scene and fades away, and its opposite, the fade to black
 * on request. Each test launches a fake phone, puts two small scenes in the build list, subscribes
 * to the completion event and then steps the clock to see how far the alpha has moved. FadeOut
 * goes from black to clear and FadeIn from clear to black. The namespace-level list of finished
 * fades is shared by the tests and emptied in their common setup.
 */
#include "framework/Scripts/Systems/FadeGameSystem/FadeGameManager.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "tests/support/Phone.h"

namespace Brantel::Scripts::Systems::FadeGameSystem {
namespace {

using testing::ElementsAre;
using Zorvek::Tests::App;
using Zorvek::Tests::Phone;

// These are positions in the build list that UseTwoScenes sets, so the order of the templates
// there must match them.
constexpr int SceneWithCanvas = 0;
constexpr int SceneWithoutCanvas = 1;

std::vector<FadeType> heard;

// A scene with a canvas and a button on it, and one with nothing to draw on.
void UseTwoScenes(App& app) {
    Scenes::SetBuildList({
        Template("With Canvas",
                 [](SceneObject& root) {
                     SceneObject& canvas = root.AddChild("Canvas");
                     canvas.Add<Canvas>();
                     AddWidget(canvas, "Button", {.size = {300, 150}}).Add<Image>().blocksTouches = true;
                 }),
        Template("Without Canvas", [](SceneObject&) {}),
    });
    // The list outlives a single test, so fades heard by an earlier one are dropped here.
    // Subscribing before the managers start means that no fade can end unheard.
    heard.clear();
    FadeGameManager::OnFadeComplete.Add([](FadeType type) { heard.push_back(type); });
    app.StartManagers();
}

float Alpha() {
    return FadeGameManager::FadeImage()->color.a;
}

// The tutorial pauses the game before its first frame: the scene must come up all the same.
TEST(FadeGameManager, EachSceneComesUpFromBlackInRealTimeEvenWhilePaused) {
    Phone phone;
    TurnAdsOff(phone);
    phone.LaunchEngine([](App& app) {
        UseTwoScenes(app);
        // With the time scale at zero a fade driven by game time would never move, so the progress
        // checked below proves that it runs on real time.
        Time::SetScale(0);
        app.LoadScene(SceneWithCanvas);

        const Ref<Image> image = FadeGameManager::FadeImage();
        ASSERT_TRUE(image);
        EXPECT_EQ(&image->Object(), Scenes::Root().Find("Canvas")->Children().back().get()) << "it lies on top";
        EXPECT_EQ(image->Object().Name(), "FadeImage");
        EXPECT_GT(Alpha(), 0.95f);
        EXPECT_FALSE(app.CanTap("Button")) << "the black covers the screen";

        app.Run(0.5f);
        EXPECT_NEAR(Alpha(), 0.5f, 0.05f) << "a linear fade";
        EXPECT_TRUE(heard.empty());
        // Together with the half second above this makes 1.05 seconds, just past the end of a
        // one-second fade.
        app.Run(0.55f);
        EXPECT_THAT(heard, ElementsAre(FadeType::FadeOut));
        EXPECT_EQ(Alpha(), 0);
        EXPECT_FALSE(image->Object().IsShown());
        EXPECT_TRUE(app.CanTap("Button"));

        app.LoadScene(SceneWithCanvas);
        EXPECT_FALSE(image) << "the last scene's image went with it";
        ASSERT_TRUE(FadeGameManager::FadeImage());
        EXPECT_EQ(Scenes::Root().Find("Canvas")->Children().size(), 2u) << "one fade image for each scene";
    });
}

TEST(FadeGameManager, ASceneWithoutACanvasHasNoFadeAndAskingForOneDoesNothing) {
    Phone phone;
    TurnAdsOff(phone);
    phone.LaunchEngine([](App& app) {
        UseTwoScenes(app);
        app.LoadScene(SceneWithoutCanvas);
        EXPECT_FALSE(FadeGameManager::FadeImage());
        FadeGameManager::StartGameFade(FadeType::FadeIn);
        FadeGameManager::StartGameFade(FadeType::FadeOut);
        FadeGameManager::DisableFadeImage();
        app.Run(1.5f);
        EXPECT_TRUE(heard.empty());
    });
}

TEST(FadeGameManager, WithoutTheAutomaticFadeTheImageWaitsHiddenUntilAskedToFadeToBlack) {
    Phone phone;
    // The settings must be in place before the launch. They replace the linear one-second fade
    // with a half-second eased one that doesn't start by itself.
    phone.ReplaceResource("Game Fade System/Settings.json",
                          R"({"autoFadeOut": false, "fadeEase": "OutQuad", "fadeDuration": 0.5})");
    TurnAdsOff(phone);
    phone.LaunchEngine([](App& app) {
        UseTwoScenes(app);
        app.LoadScene(SceneWithCanvas);
        ASSERT_TRUE(FadeGameManager::FadeImage());
        EXPECT_EQ(Alpha(), 0);
        EXPECT_FALSE(FadeGameManager::FadeImage()->Object().IsShown());
        app.Run(1);
        EXPECT_TRUE(heard.empty());

        FadeGameManager::StartGameFade(FadeType::FadeIn);
        app.Run(0.25f);
        // Out-quad gives 1 - (1 - t)², so at 0.25 of 0.5 seconds the alpha is about 0.75, where a
        // linear fade would be at 0.5.
        EXPECT_GT(Alpha(), 0.6f) << "out-quad is past half way at half time";
        app.Run(0.3f);
        EXPECT_THAT(heard, ElementsAre(FadeType::FadeIn));
        EXPECT_EQ(Alpha(), 1);
        EXPECT_TRUE(FadeGameManager::FadeImage()->Object().IsShown()) << "it stays black";
    });
}

} // namespace
} // namespace Brantel::Scripts::Systems::FadeGameSystem
