// Whole journeys through the game by taps and drags: a first launch to the menu, a won level, and the menu's banking
// of it, and the settings drop-down with the name popup.
#include "tests/game/Scripts/UI/MenuJourney.h"
#include "engine/core/Random.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"
#include "game/Scripts/Game/Data/SaveKeys.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"

namespace Zorvek::Tests {
namespace {

using Brantel::Scripts::Systems::AudioSystem::AudioManager;
using Brantel::Scripts::Systems::SaveSystem::SaveManager;
using Brantel::Scripts::Systems::VibrationSystem::VibrationManager;
using testing::ElementsAre;

int FlyingCoins() {
    int coins = 0;
    for (const auto& child : Scenes::Root().Find("Menu Canvas")->Children())
        coins += child->Name() == "Flying Coin" && !child->IsDoomed() ? 1 : 0;
    return coins;
}

TEST(MenuJourney, AWonLevelIsBankedInTheMenuCoinsFlyTheBonusBarMovesAndTheNextIslandOpens) {
    Phone phone;
    AdsWithoutWaits(phone);
    // A whole level brings some 200 to 350 fruit, which doubled may fill the shipped bar; a bar of 2000 moves by it
    // without filling, whatever the level brought.
    phone.ReplaceResource("Bonus Level Settings.json",
                          R"({"coinGameObject": "Pickups/Coin", "coinsAmount": 150, "needAmountFruits": 2000})");
    phone.Launch([](App& app) {
        app.ads.showSeconds = 0.5f;
        AcceptConsentAndReachTheMenu(app);
        EXPECT_EQ(BalanceShown(app), "0");
        EXPECT_EQ(BonusBarCutOff(app), 1);
        ASSERT_EQ(GameDataManager::LastOpenLocationIndex, 0);
        EXPECT_TRUE(MenuManager().LocationsPreviews().at(1)->LockController().IsActive());

        // The same level every run: its rivals and fruit follow the seed.
        Random::Seed(1);
        PlayFromTheMenu(app);
        ConfirmTheTutorial(app);
        PlayUntilTheClockEnds(app, 35);
        ASSERT_EQ(GameStateManager::CurrentState(), GameState::LevelComplete);
        const LocationProgress result = *EndScreenManager().CurrentLocationProgress();
        ASSERT_GT(result.CoinsCount, 0);
        int fruit = 0;
        for (const int count : result.FoodsCount)
            fruit += count;
        const BonusLevelSettings& bonus = GameDataManager::BonusLevelSettings;
        // Enough of the first island's fruit, doubled, to open the second, and too little to fill the bonus bar.
        ASSERT_GE(result.FoodsCount.at(0) * 2, 50);
        ASSERT_GE(result.FoodsCount.at(1) * 2, 40);
        ASSERT_LT(fruit * 2, bonus.NeedAmountFruits());

        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Level Complete/Bonus"); }, 5));
        // Once the screen's buttons have popped in.
        app.Run(1);
        app.Tap("Level Complete/Bonus");
        ASSERT_TRUE(app.RunUntil([] { return EndScreenManager().BonusWasReceived(); }, 5));
        app.Run(1);
        app.Tap("Level Complete/Collect");
        ASSERT_TRUE(app.RunUntil([] { return Scenes::CurrentIndex() == 0; }, 5));
        const int coins = 2 * result.CoinsCount;
        const SceneObject& lock = MenuManager().LocationsPreviews().at(1)->LockController();
        const float lockScale = lock.LocalScale().x;

        // The menu's first frame shows what it had; its second banks.
        app.Step();
        EXPECT_EQ(BalanceShown(app), "0");
        EXPECT_EQ(FlyingCoins(), 0);
        app.Step();
        EXPECT_EQ(FlyingCoins(), 10);
        EXPECT_TRUE(DeactivateTouchManager::IsBlocked()) << "while the island opens";
        EXPECT_FALSE(app.Find("Play Button")->Require<Engine::Button>().IsEnabled());
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), coins);
        EXPECT_EQ(GameDataManager::SnakeInventory.CoinsCount, 0);
        EXPECT_EQ(GameDataManager::LastOpenLocationIndex, 1);
        EXPECT_NEAR(BonusBarCutOff(app), 1 - static_cast<float>(2 * fruit) / bonus.NeedAmountFruits(), 1e-5f);

        // The balance counts up over a second while the lock, after a little swell, shrinks away.
        app.Run(0.25f);
        const int midway = std::stoi(BalanceShown(app));
        EXPECT_GT(midway, 0);
        EXPECT_LT(midway, coins);
        EXPECT_LT(lock.LocalScale().x, lockScale);
        EXPECT_GT(lock.LocalScale().x, 0);
        app.Run(0.1f);
        EXPECT_NEAR(lock.LocalScale().x, 0, 1e-3f);
        app.Run(0.2f);
        EXPECT_FALSE(lock.IsActive()) << "the island has opened";
        EXPECT_TRUE(MenuManager().LocationsPreviews().at(1)->FoodsShown());
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        EXPECT_LT(std::stoi(BalanceShown(app)), coins);
        app.Run(0.6f);
        EXPECT_EQ(FlyingCoins(), 0) << "each coin goes once it has arrived";
        EXPECT_EQ(BalanceShown(app), fmt::format("{}", coins));
        EXPECT_TRUE(app.CanTap("Play Button"));
        EXPECT_EQ(GameDataManager::CurrentLocationIndex, 0) << "the camera stays on the island it shows";

        EXPECT_THAT(ReportNames(app), ElementsAre("level_start", "tutorial", "tutorial", "level_finish",
                                                  "video_ads_available", "video_ads_started", "video_ads_watch",
                                                  "video_ads_available", "video_ads_started", "video_ads_watch"));
        EXPECT_EQ(app.analytics.reports.at(1).parameters.at(0).second, AnalyticsValue("01_movement"));
        const auto finish = LevelFinishes(app).at(0);
        EXPECT_EQ(finish.at("result"), "win");
        EXPECT_EQ(finish.at("continue"), "0");
        const std::vector<AdRecord> ads = AdRecords(app);
        ASSERT_EQ(ads.size(), 6u);
        for (std::size_t index = 0; index < 3; ++index) {
            EXPECT_EQ(ads[index], (AdRecord{ads[index].name, "rewarded", "2x_bonus"}));
            EXPECT_EQ(ads[index + 3], (AdRecord{ads[index + 3].name, "interstitial", "level_complete_collect_button"}));
        }
    });

    // After a restart everything banked is there, and nothing is banked twice.
    phone.Launch([](App& app) {
        app.ads.showSeconds = 0.5f;
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Play Button"); }, 15)) << "no consent asked again";
        EXPECT_GT(GameCurrencyManager::CurrencyAmount(), 0);
        EXPECT_EQ(BalanceShown(app), fmt::format("{}", GameCurrencyManager::CurrencyAmount()));
        EXPECT_EQ(GameDataManager::SnakeInventory.CoinsCount, 0);
        EXPECT_EQ(FlyingCoins(), 0);
        EXPECT_EQ(GameDataManager::LastOpenLocationIndex, 1);
        EXPECT_FALSE(MenuManager().LocationsPreviews().at(1)->LockController().IsActive());
        EXPECT_TRUE(MenuManager().LocationsPreviews().at(1)->FoodsShown());
        const BonusLevelSettings& bonus = GameDataManager::BonusLevelSettings;
        EXPECT_GT(bonus.LastAmountFruits, 0);
        EXPECT_NEAR(BonusBarCutOff(app), 1 - static_cast<float>(bonus.LastAmountFruits) / bonus.NeedAmountFruits(),
                    1e-5f);
        EXPECT_TRUE(app.analytics.reports.empty()) << "the menu itself reports nothing";
    });
}

float SlotY(const App& app, std::string_view slot) {
    return app.Find(fmt::format("Settings Slots/{}", slot))->LocalPosition().y;
}

// Opens the name popup from the drop-down, types the name into its field and saves it with OK.
void SaveName(App& app, const std::string& name) {
    app.Tap("Settings Button");
    app.Run(0.4f);
    app.Tap("Settings Slots/Name");
    app.Run(0.6f);
    ASSERT_TRUE(MenuManager().IsNamePopupOpen());
    EXPECT_FALSE(MenuManager().IsSettingsOpen());
    EXPECT_FALSE(app.CanTap("Play Button")) << "the menu's buttons make way for the popup";
    app.Tap("Name Popup/Field");
    ASSERT_TRUE(app.Find("Name Popup/Field")->Require<TextField>().IsFocused());
    Retype(app, name);
    EXPECT_EQ(app.Find("Name Popup/Field/Text")->Require<Label>().Text(), name);
    app.Tap("Name Popup/OK");
    app.Run(0.5f);
    EXPECT_FALSE(app.IsVisible("Name Popup"));
    EXPECT_FALSE(MenuManager().IsNamePopupOpen());
    EXPECT_TRUE(app.CanTap("Play Button"));
}

// The ranking row of the level that shows the player's name, or null.
const Label* PlayersRankingName(const App& app) {
    for (int row = 0; row < 8; ++row) {
        const SceneObject* object = app.Find(fmt::format("HUD/Row {}/Name", row));
        if (object && object->Require<Label>().Text() == GameDataManager::PlayerName)
            return &object->Require<Label>();
    }
    return nullptr;
}

TEST(MenuJourney, TheDropDownTogglesSoundAndVibrationOpensConsentAndPrivacyAndTheNamePopupSavesTheName) {
    Phone phone;
    phone.Launch([](App& app) {
        AcceptConsentAndReachTheMenu(app);
        app.Run(1);
        EXPECT_FALSE(app.IsVisible("Settings Slots/Sound"));
        app.Tap("Settings Button");
        app.Run(0.4f);
        ASSERT_TRUE(MenuManager().IsSettingsOpen());
        // A consent region, no five stars yet, and no iPhone: six slots close up one under the other.
        const std::pair<const char*, float> shown[] = {{"Sound", -130},   {"Vibration", -250}, {"Name", -370},
                                                       {"Privacy", -490}, {"Consent", -610},   {"Rate Us", -730}};
        for (const auto& [slot, y] : shown) {
            EXPECT_TRUE(app.CanTap(fmt::format("Settings Slots/{}", slot))) << slot;
            EXPECT_NEAR(SlotY(app, slot), y, 0.01f) << slot;
        }
        EXPECT_FALSE(app.IsVisible("Settings Slots/iPhone Only"));
        EXPECT_EQ(app.Find("Settings Background")->Require<RectTransform>().Size(), Vector2(120, 900));

        app.Tap("Settings Slots/Sound");
        EXPECT_TRUE(AudioManager::IsMuted());
        EXPECT_TRUE(app.IsVisible("Settings Slots/Sound/Off"));
        const std::size_t buzzes = app.haptics.played.size();
        app.Tap("Settings Slots/Vibration");
        EXPECT_FALSE(VibrationManager::CanVibrate());
        EXPECT_TRUE(app.IsVisible("Settings Slots/Vibration/Off"));
        EXPECT_EQ(app.haptics.played.size(), buzzes) << "no buzz once it is off";
        EXPECT_TRUE(MenuManager().IsSettingsOpen()) << "the toggles leave the drop-down open";

        // The consent settings open the platform's layer once, however often pressed before it answers.
        const int layers = app.consent.layersShown;
        app.Tap("Settings Slots/Consent");
        app.Tap("Settings Slots/Consent");
        ASSERT_TRUE(app.RunUntil([&app, layers] { return app.consent.layersShown > layers; }, 3));
        app.Run(1.5f);
        EXPECT_EQ(app.consent.layersShown, layers + 1);
        // Privacy shows the consent window again, which its button closes.
        app.Tap("Settings Slots/Privacy");
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("GDPR Window/Accept"); }, 3));
        app.Tap("GDPR Window/Accept");
        app.Run(0.5f);

        // A press on the island closes the drop-down.
        app.Tap("Carousel");
        app.Run(0.4f);
        EXPECT_FALSE(MenuManager().IsSettingsOpen());
        EXPECT_FALSE(app.IsVisible("Settings Slots/Sound"));

        SaveName(app, "PlayerName");
        EXPECT_EQ(GameDataManager::PlayerName, "PlayerName");
        EXPECT_EQ(SaveManager::Load<std::string>(SaveKeys::PlayerName, ""), "PlayerName");
        SaveName(app, "");
        EXPECT_EQ(GameDataManager::PlayerName, "Player");
        EXPECT_EQ(SaveManager::Load<std::string>(SaveKeys::PlayerName, ""), "Player");
        SaveName(app, "<color=#FF0000>Bob</color>");
    });

    // The toggles and the name are kept; the name shows in the level's ranking as it was typed.
    phone.Launch([](App& app) {
        EXPECT_TRUE(AudioManager::IsMuted());
        EXPECT_FALSE(VibrationManager::CanVibrate());
        EXPECT_EQ(GameDataManager::PlayerName, "<color=#FF0000>Bob</color>");
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Play Button"); }, 15));
        PlayFromTheMenu(app);
        ConfirmTheTutorial(app);
        app.Run(1.5f);
        const Label* name = PlayersRankingName(app);
        ASSERT_TRUE(name);
        EXPECT_FALSE(name->style.markup);
        // Read as markup it would be three red letters; shown as typed it is more than the row holds at full size.
        EXPECT_GT(name->Layout().Glyphs().size(), 20u);
        EXPECT_TRUE(name->Layout().Truncated() || name->Layout().Scale() < 1);
    });
}

// Closing the drop-down and opening it again at once: the fade-out of the close must not outlast the fade-in.
TEST(MenuJourney, TheDropDownOpenedAgainAtOnceShowsItsEntries) {
    Phone phone;
    phone.Launch([](App& app) {
        AcceptConsentAndReachTheMenu(app);
        app.Run(1);
        app.Tap("Settings Button");
        app.Run(0.4f);
        app.Tap("Settings Button");
        app.Step(2);
        app.Tap("Settings Button");
        app.Run(0.4f);
        ASSERT_TRUE(MenuManager().IsSettingsOpen());
        const Image& face = app.Find("Settings Slots/Sound/Face")->Require<Image>();
        EXPECT_FLOAT_EQ(face.color.a, 1) << "the entry is seen";
        app.Tap("Settings Slots/Sound");
        EXPECT_TRUE(AudioManager::IsMuted()) << "and takes the tap";
    });
}

TEST(MenuJourney, ALongNameIsSavedWholeAndFitsItsLabels) {
    const std::string longName(60, 'W');
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([&longName](App& app) {
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Play Button"); }, 5));
        app.Run(1);
        SaveName(app, longName);
        EXPECT_EQ(GameDataManager::PlayerName, longName);
        app.Tap("Settings Button");
        app.Run(0.4f);
        app.Tap("Settings Slots/Name");
        app.Run(0.6f);
        const Label& field = app.Find("Name Popup/Field/Text")->Require<Label>();
        EXPECT_EQ(field.Text(), longName) << "the popup opens on the saved name";
        const Vector2 box = field.Object().Require<RectTransform>().Size();
        EXPECT_LE(field.Layout().Extent().Size().x, box.x + 0.5f);
        EXPECT_TRUE(field.Layout().Truncated() || field.Layout().Scale() < 1);
        app.Tap("Name Popup/OK");
        app.Run(0.5f);
        EXPECT_EQ(SaveManager::Load<std::string>(SaveKeys::PlayerName, ""), longName)
            << "the same name saves nothing new";

        PlayFromTheMenu(app);
        ConfirmTheTutorial(app);
        app.Run(1.5f);
        const Label* name = PlayersRankingName(app);
        ASSERT_TRUE(name);
        const Vector2 row = name->Object().Require<RectTransform>().Size();
        EXPECT_LE(name->Layout().Extent().Size().x, row.x + 0.5f);
        EXPECT_TRUE(name->Layout().Truncated());
        EXPECT_EQ(name->Layout().LineCount(), 1);
    });
}

} // namespace
} // namespace Zorvek::Tests
