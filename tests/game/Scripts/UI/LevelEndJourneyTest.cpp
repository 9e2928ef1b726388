// Whole journeys through the ends of a level as a player makes them, from a first launch by taps and drags: a death
// revived by an ad and a second death, a revive offer left to run out, leaving by the pause popup, the bonus level
// earned and played, and the whole game with the ads switched off. Each checks what the player sees, what the menu
// banks, and the analytics records sent, in order.
#include "engine/resources/Resources.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "tests/game/Scripts/UI/MenuJourney.h"

namespace Zorvek::Tests {
namespace {

using Brantel::Scripts::Systems::SaveSystem::SaveManager;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Outcome = ScriptedAds::Outcome;

// Levels that end in a crash are played on a few layouts of rivals and fruit; the chase runs into a rival on any of
// them within some ten seconds.
constexpr std::uint64_t Seeds[] = {3, 4, 7};

int FruitIn(const LocationProgress& result) {
    int fruit = 0;
    for (const int count : result.FoodsCount)
        fruit += count;
    return fruit;
}

LocationProgress ShownResult() {
    const std::optional<LocationProgress>& result = EndScreenManager().CurrentLocationProgress();
    if (!result)
        throw std::runtime_error("the end screen holds no result");
    return *result;
}

std::vector<AdRecord> Joined(std::vector<AdRecord> first, const std::vector<AdRecord>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The first launch up to a level being played: the consent window, Play, the boosts offer declined, the tutorial.
void ReachAPlayedLevel(App& app, std::uint64_t seed) {
    ASSERT_NO_FATAL_FAILURE(AcceptConsentAndReachTheMenu(app));
    Random::Seed(seed);
    ASSERT_NO_FATAL_FAILURE(PlayFromTheMenu(app));
    ASSERT_NO_FATAL_FAILURE(ConfirmTheTutorial(app));
}

// Once the end screen's Collect has popped in, Collect, through its interstitial, to the menu, and on until the menu
// has banked the level and its balance has counted up.
void CollectToTheMenu(App& app, const std::string& screen) {
    ASSERT_TRUE(app.RunUntil([&app, &screen] { return app.CanTap(screen + "/Collect"); }, 5));
    app.Run(1);
    app.Tap(screen + "/Collect");
    ASSERT_TRUE(app.RunUntil([] { return Scenes::CurrentIndex() == 0; }, 5));
    ASSERT_TRUE(app.RunUntil(
        [&app] { return app.CanTap("Play Button") && app.Find("Play Button")->Require<Engine::Button>().IsEnabled(); },
        5));
    app.Run(1.5f);
    EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
}

// The menu after banking an ordinary level on a first launch: the level's coins are the balance, shown, and its fruit
// fills the bonus bar.
void ExpectTheMenuBanked(const App& app, const LocationProgress& result) {
    EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), result.CoinsCount);
    EXPECT_EQ(BalanceShown(app), fmt::format("{}", result.CoinsCount));
    EXPECT_EQ(GameDataManager::SnakeInventory.CoinsCount, 0) << "nothing is left to bank";
    const BonusLevelSettings& bonus = GameDataManager::BonusLevelSettings;
    EXPECT_EQ(bonus.CurrentAmountFruits, FruitIn(result));
    EXPECT_NEAR(BonusBarCutOff(app), 1 - static_cast<float>(FruitIn(result)) / bonus.NeedAmountFruits(), 1e-5f);
}

class DeathJourney : public testing::TestWithParam<std::uint64_t> {};

// The player runs into a rival, watches the revive ad, plays on, and runs into a rival again: the failed screen
// comes at once, without a second offer, and Collect takes the result to the menu, which banks it.
TEST_P(DeathJourney, ARevivedPlayerWhoDiesAgainFailsAtOnceAndTheMenuBanksTheLevel) {
    Phone phone;
    AdsWithoutWaits(phone);
    phone.Launch([](App& app) {
        app.ads.showSeconds = 0.5f;
        ASSERT_NO_FATAL_FAILURE(ReachAPlayedLevel(app, GetParam()));
        ASSERT_NO_FATAL_FAILURE(CrashIntoARival(app));
        EXPECT_TRUE(app.IsVisible("Revive Offer"));
        EXPECT_FALSE(app.IsVisible("Level Failed/Main")) << "the failed panel waits behind the offer";
        // Once its button has popped in.
        app.Run(0.4f);
        app.ads.outcomes = {Outcome::Watched};
        app.Tap("Revive Offer/Revive");
        EXPECT_TRUE(DeactivateTouchManager::IsBlocked()) << "while the ad decides";
        ASSERT_TRUE(app.RunUntil([] { return GameStateManager::CurrentState() == GameState::Game; }, 3));
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        EXPECT_TRUE(app.IsVisible("HUD"));
        EXPECT_FALSE(app.IsVisible("Level Failed"));
        EXPECT_TRUE(LevelFinishes(app).empty()) << "a granted revive reports no end";

        ASSERT_NO_FATAL_FAILURE(CrashIntoARival(app));
        EXPECT_FALSE(app.IsVisible("Revive Offer")) << "one offer a level";
        EXPECT_TRUE(app.IsVisible("Level Failed/Main"));
        const LocationProgress result = ShownResult();
        ASSERT_NO_FATAL_FAILURE(CollectToTheMenu(app, "Level Failed"));
        ExpectTheMenuBanked(app, result);

        EXPECT_THAT(ReportNames(app), ElementsAre("level_start", "tutorial", "tutorial", "video_ads_available",
                                                  "video_ads_started", "video_ads_watch", "level_finish",
                                                  "video_ads_available", "video_ads_started", "video_ads_watch"));
        EXPECT_THAT(AdRecords(app),
                    ElementsAreArray(Joined(WatchedAd("rewarded", "revive"),
                                            WatchedAd("interstitial", "level_complete_collect_button"))));
        const auto finish = LevelFinishes(app).at(0);
        EXPECT_EQ(finish.at("result"), "lose");
        EXPECT_EQ(finish.at("continue"), "1");
        EXPECT_EQ(finish.at("progress"), fmt::format("{}", result.Level));
    });
}

// The player runs into a rival and leaves the offer alone: it runs out into the failed screen, and no ad is shown.
TEST_P(DeathJourney, AReviveOfferLeftAloneRunsOutIntoTheFailedScreen) {
    Phone phone;
    AdsWithoutWaits(phone);
    phone.Launch([](App& app) {
        ASSERT_NO_FATAL_FAILURE(ReachAPlayedLevel(app, GetParam()));
        ASSERT_NO_FATAL_FAILURE(CrashIntoARival(app));
        EXPECT_TRUE(app.IsVisible("Revive Offer"));
        // The button's pop-in, then three seconds of countdown.
        app.Run(0.3f + 2.9f);
        EXPECT_TRUE(app.IsVisible("Revive Offer"));
        EXPECT_TRUE(LevelFinishes(app).empty());
        app.Run(0.2f);
        EXPECT_FALSE(app.IsVisible("Revive Offer"));
        EXPECT_TRUE(app.IsVisible("Level Failed/Main"));
        EXPECT_TRUE(app.ads.shows.empty()) << "an offer left alone shows no ad";
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelFailed);

        EXPECT_THAT(ReportNames(app), ElementsAre("level_start", "tutorial", "tutorial", "level_finish"));
        const auto finish = LevelFinishes(app).at(0);
        EXPECT_EQ(finish.at("result"), "lose");
        EXPECT_EQ(finish.at("continue"), "0");
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Level Failed/Collect"); }, 3));
    });
}

INSTANTIATE_TEST_SUITE_P(LevelEndJourney, DeathJourney, testing::ValuesIn(Seeds),
                         [](const testing::TestParamInfo<std::uint64_t>& info) {
                             return fmt::format("Seed{}", info.param);
                         });

// The player eats for a while, pauses and leaves by YES: the level reports "leave", the interstitial of the home
// button shows, and the menu banks what was eaten, which a restart still shows.
TEST(LevelEndJourney, LeavingByThePausePopupReportsLeaveAndTheMenuBanksWhatWasEaten) {
    Phone phone;
    AdsWithoutWaits(phone);
    phone.Launch([](App& app) {
        app.ads.showSeconds = 0.5f;
        ASSERT_NO_FATAL_FAILURE(ReachAPlayedLevel(app, 4));
        ASSERT_NO_FATAL_FAILURE(SteerForFruit(app, 20));
        app.Tap("Home");
        app.Run(0.6f);
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::GamePause);
        EXPECT_EQ(Time::Scale(), 0);
        ASSERT_TRUE(app.CanTap("Pause/Yes"));
        app.Tap("Pause/Yes");
        EXPECT_TRUE(DeactivateTouchManager::IsBlocked()) << "while the interstitial shows";
        const LocationProgress result = ShownResult();
        ASSERT_GT(FruitIn(result), 0);
        ASSERT_TRUE(app.RunUntil([] { return Scenes::CurrentIndex() == 0; }, 5));
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Play Button"); }, 5));
        app.Run(1.5f);
        ExpectTheMenuBanked(app, result);

        EXPECT_THAT(ReportNames(app), ElementsAre("level_start", "tutorial", "tutorial", "level_finish",
                                                  "video_ads_available", "video_ads_started", "video_ads_watch"));
        EXPECT_THAT(AdRecords(app), ElementsAreArray(WatchedAd("interstitial", "home_button")));
        const auto finish = LevelFinishes(app).at(0);
        EXPECT_EQ(finish.at("result"), "leave");
        EXPECT_EQ(finish.at("continue"), "0");
        EXPECT_GE(std::stoi(finish.at("time")), 20);
    });
    phone.Launch([](App& app) {
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Play Button"); }, 15));
        EXPECT_GT(GameDataManager::BonusLevelSettings.CurrentAmountFruits, 0);
        EXPECT_EQ(BalanceShown(app), fmt::format("{}", GameCurrencyManager::CurrencyAmount()));
    });
}

// The bonus bar fills with the fruit banked from ordinary levels; its button then starts the bonus level, of coins
// alone, whose end offers no doubling and whose coins the menu banks, emptying the bar again.
TEST(LevelEndJourney, TheBonusLevelEarnedByFruitIsPlayedForCoinsAndBanked) {
    Phone phone;
    AdsWithoutWaits(phone);
    // Filling the bar from nothing takes many levels; the counter is set one fruit short of it instead, in the saved
    // data the next launch reads, and one level played there fills it.
    phone.Launch([](App& app) {
        ASSERT_NO_FATAL_FAILURE(AcceptConsentAndReachTheMenu(app));
        SaveManager::Save(Resources::NameIn("Bonus Level Settings") + "currentAmountFruits",
                          GameDataManager::BonusLevelSettings.NeedAmountFruits() - 1);
    });
    phone.Launch([](App& app) {
        app.ads.showSeconds = 0.5f;
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Play Button"); }, 15));
        app.Run(1);
        const BonusLevelSettings& bonus = GameDataManager::BonusLevelSettings;
        EXPECT_NEAR(BonusBarCutOff(app), 1.0f / bonus.NeedAmountFruits(), 1e-5f);
        EXPECT_TRUE(app.IsVisible("Bonus Button/Not Ready"));
        app.Tap("Bonus Button");
        app.Run(0.6f);
        EXPECT_EQ(app.Find("Toast/Text")->Require<Label>().Text(), "COLLECT 1 FRUITS");
        EXPECT_EQ(Scenes::CurrentIndex(), 0) << "not yet";

        // An ordinary level, won by the clock, banks the last fruit.
        Random::Seed(4);
        ASSERT_NO_FATAL_FAILURE(PlayFromTheMenu(app));
        ASSERT_NO_FATAL_FAILURE(ConfirmTheTutorial(app));
        ASSERT_NO_FATAL_FAILURE(PlayUntilTheClockEnds(app, 35));
        ASSERT_NO_FATAL_FAILURE(CollectToTheMenu(app, "Level Complete"));
        EXPECT_TRUE(bonus.Available);
        EXPECT_FALSE(app.IsVisible("Bonus Bar")) << "no empty track is left beside the ready button";
        EXPECT_TRUE(app.IsVisible("Bonus Button/Ready"));
        const float balance = GameCurrencyManager::CurrencyAmount();
        const std::size_t reports = app.analytics.reports.size();

        app.Tap("Bonus Button");
        ASSERT_TRUE(app.RunUntil([] { return Scenes::CurrentIndex() == GameSceneIndex; }, 3));
        app.Step(2);
        EXPECT_TRUE(bonus.Active);
        EXPECT_EQ(LevelSetUp().SnakesTransforms().size(), 1u) << "the player's alone";
        ASSERT_NO_FATAL_FAILURE(WaitForPickups(app));
        EXPECT_TRUE(PickupsOnIsland<Food>().empty()) << "coins instead of fruit";
        EXPECT_EQ(static_cast<int>(PickupsOnIsland<Coin>().size()), bonus.CoinsAmount());
        ASSERT_NO_FATAL_FAILURE(PlayUntilTheClockEnds(app, 60, &HeadingForCoins));
        ASSERT_EQ(GameStateManager::CurrentState(), GameState::LevelComplete);
        const LocationProgress result = ShownResult();
        ASSERT_GT(result.CoinsCount, 0);
        EXPECT_TRUE(result.FoodsCount.empty());
        app.Run(1.5f);
        EXPECT_FALSE(app.IsVisible("Level Complete/Bonus")) << "nothing to double";
        EXPECT_FALSE(app.IsVisible("Level Complete/Bonus Inactive"));
        ASSERT_NO_FATAL_FAILURE(CollectToTheMenu(app, "Level Complete"));

        EXPECT_FLOAT_EQ(GameCurrencyManager::CurrencyAmount(), balance + static_cast<float>(result.CoinsCount));
        EXPECT_EQ(BalanceShown(app), fmt::format("{}", GameCurrencyManager::CurrencyAmount()));
        EXPECT_FALSE(bonus.Active);
        EXPECT_FALSE(bonus.Available);
        EXPECT_EQ(bonus.CurrentAmountFruits, 0);
        EXPECT_TRUE(app.IsVisible("Bonus Button/Not Ready"));
        EXPECT_NEAR(BonusBarCutOff(app), 1, 1e-5f) << "the bar starts again";

        std::vector<std::string> names = ReportNames(app);
        names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(reports));
        EXPECT_THAT(names, ElementsAre("bonus_level", "level_start", "level_finish", "video_ads_available",
                                       "video_ads_started", "video_ads_watch"));
        EXPECT_EQ(LevelFinishes(app).back().at("result"), "win");
        EXPECT_EQ(AdRecords(app).back(),
                  (AdRecord{"video_ads_watch", "interstitial", "level_complete_collect_button"}));
    });
    phone.Launch([](App& app) {
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Play Button"); }, 15));
        EXPECT_FALSE(GameDataManager::BonusLevelSettings.Available);
        EXPECT_EQ(GameDataManager::BonusLevelSettings.CurrentAmountFruits, 0);
        EXPECT_EQ(BalanceShown(app), fmt::format("{}", GameCurrencyManager::CurrencyAmount()));
    });
}

// With the advertising system switched off, the game is whole without ads: the cover lifts without a consent window,
// Play goes straight to the level, a death goes straight to the failed screen, and Collect reaches the menu, which
// banks the level. The ad network is never asked for anything.
TEST(LevelEndJourney, WithoutAdsTheGameIsPlayedToTheMenuAndTheAdNetworkIsNeverAsked) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Play Button"); }, 5));
        EXPECT_FALSE(app.IsVisible("Loading Cover"));
        EXPECT_EQ(GdprWindowOf(app), nullptr);
        Random::Seed(1);
        app.Tap("Play Button");
        app.Step(2);
        ASSERT_EQ(Scenes::CurrentIndex(), GameSceneIndex) << "no boosts offer without an ad";
        ASSERT_NO_FATAL_FAILURE(ConfirmTheTutorial(app));
        ASSERT_NO_FATAL_FAILURE(SteerForFruit(app, 8));
        ASSERT_NO_FATAL_FAILURE(CrashIntoARival(app));
        EXPECT_FALSE(app.IsVisible("Revive Offer")) << "nothing to revive by";
        EXPECT_TRUE(app.IsVisible("Level Failed/Main"));
        app.Run(1);
        EXPECT_FALSE(app.IsVisible("Level Failed/Bonus"));
        const LocationProgress result = ShownResult();
        ASSERT_NO_FATAL_FAILURE(CollectToTheMenu(app, "Level Failed"));
        ExpectTheMenuBanked(app, result);

        EXPECT_THAT(ReportNames(app), ElementsAre("level_start", "tutorial", "tutorial", "level_finish"));
        EXPECT_EQ(LevelFinishes(app).at(0).at("result"), "lose");
        EXPECT_EQ(app.ads.initializations, 0);
        EXPECT_TRUE(app.ads.loads.empty());
        EXPECT_TRUE(app.ads.shows.empty());
    });
}

} // namespace
} // namespace Zorvek::Tests
