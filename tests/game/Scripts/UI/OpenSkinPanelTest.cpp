/*
 * Plays the panel that reveals an island's skin in the running menu, from its opening to the way
 * out by a winning ad or by the continue button. OpenPanel puts the game data into the state that
 * an island's opening leaves and shows the panel; the tests then tap, run the clock and read both
 * the screen and GameDataManager. Where a second launch follows, it reads the same phone's saved
 * data, so it proves that the ads counted or the skin won were stored.
 */
#include "game/Scripts/UI/OpenSkinPanel.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "tests/game/Scripts/UI/MenuPopups.h"
#include "tests/game/Scripts/UI/ShopFixture.h"
#include "tests/game/Scripts/UI/SkinPreview.h"

namespace Zorvek::Tests {
namespace {

// The third island, whose skin is won by level and then by three ads.
constexpr int ParrotIsland = 2;

SkinSettings& IslandSkin() {
    return *GameDataManager::Locations.at(ParrotIsland).SkinSettings();
}

OpenSkinPanel& Panel() {
    return MenuObject("Open Skin Panel").Require<OpenSkinPanel>();
}

// As banking does when the island opens: the skin is unlocked by level and the panel is shown.
void OpenPanel(App& app) {
    // The island and its unlocked level are set before the panel is shown, because the panel is
    // expected to come up with that island's skin already in the preview.
    GameDataManager::LastOpenLocationIndex = ParrotIsland;
    IslandSkin().UnlockLevel();
    MenuObject("Open Skin Panel").Show();
    app.Run(0.5f);
}

TEST(OpenSkinPanel, TheLastAdNeededWinsTheSkinAndTheRatingPromptFollows) {
    Phone phone;
    LaunchMenu(phone, true, [](App& app) {
        SkinSettings& skin = IslandSkin();
        // This skin needs three ads, so the count starts at 2, the label reads 2/3 and a single
        // watched ad makes it full.
        skin.AdvCountUnlocked = skin.AvdCountForUnlock() - 1;
        // An island has just opened after more than five minutes of play.
        GameDataManager::RateUsCanCheck = true;
        // 300 seconds is the least that brings the prompt: the table in the rating popup's tests
        // has 299 asking nothing.
        GameDataManager::TotalGamePlayTime = 300;
        OpenPanel(app);
        EXPECT_FALSE(app.IsVisible("Play Button")) << "the menu's buttons make way";
        EXPECT_FALSE(app.IsVisible("Continue"));
        EXPECT_EQ(app.Find("Unlock/Ad Count/Text")->Require<Label>().Text(),
                  fmt::format("{}/{}", skin.AvdCountForUnlock() - 1, skin.AvdCountForUnlock()));
        const Color glow = MenuObject("Open Skin Panel").Find("Glow")->Require<Image>().color;
        EXPECT_FLOAT_EQ(glow.a, OpenSkinPanel::GlowAlpha);
        EXPECT_GT(glow.r + glow.g + glow.b, 0) << "a rare skin's glow has its colour";
        // An ASSERT inside the helper leaves only the helper, so the wrapper is what stops this
        // test when the preview shows another skin.
        ASSERT_NO_FATAL_FAILURE(ExpectThePreviewShows(app, skin));
        EXPECT_TRUE(app.IsVisible("Open Skin Panel/Picture"));

        app.ads.outcomes = {ScriptedAds::Outcome::Watched};
        app.Tap("Unlock");
        // LaunchMenu made ads last half a second, so one step after the tap the ad is still up and
        // the touch block can be seen.
        app.Step();
        EXPECT_TRUE(DeactivateTouchManager::IsBlocked()) << "while the ad runs";
        ASSERT_TRUE(app.RunUntil([] { return !MenuObject("Open Skin Panel").IsActive(); }, 5));
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        EXPECT_TRUE(skin.Unlocked);
        EXPECT_EQ(GameDataManager::CurrentSkin, &skin) << "the snake wears it";
        const auto started = Records(app, "video_ads_started");
        ASSERT_FALSE(started.empty());
        EXPECT_EQ(started.back().at("placement"), OpenSkinPanel::AdPlacement);
        const auto unlocks = Records(app, "skin_unlock");
        ASSERT_EQ(unlocks.size(), 1u);
        EXPECT_EQ(unlocks[0].at("skin_name"), "parrot");
        EXPECT_EQ(unlocks[0].at("rarity"), "rare");
        EXPECT_EQ(unlocks[0].at("unlock_type"), "menu_skin_achivement");

        app.Run(1);
        EXPECT_TRUE(app.IsVisible("Rate Us Popup")) << "the menu asks for a rating next";
        EXPECT_FALSE(GameDataManager::RateUsCanCheck);
        EXPECT_FALSE(app.IsVisible("Play Button"));
    });
    phone.Launch([](App&) {
        EXPECT_TRUE(IslandSkin().Unlocked);
        EXPECT_EQ(GameDataManager::CurrentSkin, &IslandSkin());
    });
}

TEST(OpenSkinPanel, ACancelledAdGivesNothingAndOneWatchedAdGreysTheButton) {
    Phone phone;
    LaunchMenu(phone, true, [](App& app) {
        // The continue button waits in real time, whatever stops the game's.
        Time::SetScale(0);
        OpenPanel(app);
        // The panel has been up for 0.5 + 1.3 = 1.8 s at the first look and 2.2 s at the second,
        // so the button must appear between the two.
        app.Run(1.3f);
        EXPECT_FALSE(app.IsVisible("Continue"));
        app.Run(0.4f);
        EXPECT_TRUE(app.IsVisible("Continue"));
        EXPECT_TRUE(app.IsVisible("Tap Text"));
        Time::SetScale(1);

        app.ads.outcomes = {ScriptedAds::Outcome::Cancelled, ScriptedAds::Outcome::Watched};
        app.Tap("Unlock");
        // Showing an ad takes the availability flag down, so waiting for it means that the next ad
        // is loaded; the step after gives the panel a frame to follow.
        ASSERT_TRUE(app.RunUntil([] { return AdvertisingManager::IsRewardedAdAvailable(); }, 5));
        app.Step();
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        EXPECT_EQ(IslandSkin().AdvCountUnlocked, 0);
        EXPECT_FALSE(Panel().AdvActivated());
        ASSERT_TRUE(app.CanTap("Unlock")) << "the ad may be tried again";

        app.Tap("Unlock");
        ASSERT_TRUE(app.RunUntil([] { return Panel().AdvActivated(); }, 5));
        EXPECT_EQ(IslandSkin().AdvCountUnlocked, 1);
        EXPECT_FALSE(IslandSkin().Unlocked);
        // The next ad is waited for on purpose: with one ready, the grey button comes from the ad
        // already watched in this showing, not from a lack of ads.
        ASSERT_TRUE(app.RunUntil([] { return AdvertisingManager::IsRewardedAdAvailable(); }, 5));
        app.Run(0.2f);
        EXPECT_TRUE(MenuObject("Open Skin Panel").IsActive()) << "short of three ads the panel stays";
        EXPECT_FALSE(app.IsVisible("Unlock"));
        EXPECT_TRUE(app.IsVisible("Unlock Inactive"));
        EXPECT_EQ(app.Find("Unlock Inactive/Ad Count/Text")->Require<Label>().Text(), "1/3");
        app.Tap("Unlock Inactive");
        app.Run(1);
        EXPECT_EQ(IslandSkin().AdvCountUnlocked, 1) << "a greyed button asks for no ad";

        app.Tap("Continue");
        app.Run(1);
        EXPECT_FALSE(MenuObject("Open Skin Panel").IsActive());
        EXPECT_FALSE(MenuObject("Skin Preview").IsActive());
        EXPECT_FALSE(app.IsVisible("Rate Us Popup")) << "no island opened in this menu";
        EXPECT_TRUE(app.CanTap("Play Button"));
        EXPECT_TRUE(app.Find("Play Button")->Require<Engine::Button>().IsEnabled());
    });
    phone.Launch([](App&) {
        EXPECT_EQ(IslandSkin().AdvCountUnlocked, 1);
        EXPECT_FALSE(IslandSkin().Unlocked);
    });
}

TEST(OpenSkinPanel, WithoutAnAdTheButtonIsGreyedAndContinueIsTheWayOut) {
    Phone phone;
    LaunchMenu(phone, false, [](App& app) {
        OpenPanel(app);
        EXPECT_TRUE(app.IsVisible("Unlock Inactive"));
        EXPECT_FALSE(app.IsVisible("Unlock"));
        // With the 0.5 s in OpenPanel this makes 2.5 s, past the 2.2 s by which the continue
        // button is known to show.
        app.Run(2);
        app.Tap("Continue");
        app.Run(1);
        EXPECT_FALSE(MenuObject("Open Skin Panel").IsActive());
        EXPECT_TRUE(app.CanTap("Play Button"));
        EXPECT_FALSE(IslandSkin().Unlocked);
    });
}

// The shop and the skin reveal share one preview. A skin last looked at in the shop, locked, is revealed in its own
// colours all the same when its island opens: the preview keeps copies only for the same skin in the same look.
TEST(OpenSkinPanel, ASkinLastSeenLockedInTheShopIsRevealedInItsOwnColours) {
    Phone phone;
    LaunchMenu(phone, false, [](App& app) {
        // The shop has to be seen first, while the island's level is still locked; OpenPanel then
        // unlocks it, and the same skin must change from the locked look to the prize look.
        OpenShop(app);
        app.Tap("Skins Shop/Right");
        app.Run(0.4f);
        app.Tap("Skins Shop/Parrot");
        app.Step();
        const auto& preview = SkinPreview();
        ASSERT_EQ(preview.CurrentSkin(), &IslandSkin());
        ASSERT_NE(preview.SnakeHead(), nullptr);
        EXPECT_NE(preview.SnakeHead()->Get<Outline>(), nullptr) << "locked in the shop, before its island opens";
        app.Tap("Skins Shop/Back");
        app.Run(0.5f);

        OpenPanel(app);
        ASSERT_NO_FATAL_FAILURE(ExpectThePreviewShows(app, IslandSkin()));
    });
}

} // namespace
} // namespace Zorvek::Tests
