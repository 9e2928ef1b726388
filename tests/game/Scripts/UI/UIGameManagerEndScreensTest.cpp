/*
 * Plays a level to each of its ends (death, the revive offer, the clock, Collect, leaving from the
 * pause popup) and checks the screen, the ads shown, the fruit and coins banked, and the finish
 * event reported. Each run launches its own Phone and does its work inside the launch callback,
 * where the level must be loaded before the player is fed or killed. Fruit totals and inventories
 * live in static managers, so the tests take the leaderboard total before the end and compare
 * differences. Some presses go through the touch screen; others call the manager's handlers
 * directly, to reach them when a touch could not.
 */
#include "engine/canvas/Controls.h"
#include "game/Scripts/Game/Data/LeaderBoardManager.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "game/Scripts/UI/FoodPreview.h"
#include "tests/game/Scripts/UI/LevelEnd.h"

namespace Zorvek::Tests {
namespace {

using Outcome = ScriptedAds::Outcome;

// Accepts the path of a label or of an object with a child named "Label", so callers need not know
// which of the two an element is. The label on the object itself wins. A wrong path throws with
// its name, which ends the test with a readable message instead of a null dereference.
Label& LabelAt(const App& app, std::string_view path) {
    SceneObject* object = app.Find(path);
    if (!object)
        throw std::runtime_error("nothing shown at " + std::string(path));
    if (Label* label = object->Get<Label>())
        return *label;
    return object->Find("Label")->Require<Label>();
}

// The counts the fruit rows of an end screen show, left to right.
std::vector<std::string> FruitRowCounts(const App& app, std::string_view screen) {
    // The order of the result is the order of the row's children, and the tests compare it index
    // by index with the result's FoodsCount. The screen named must have a "Fruit" object; one
    // without children gives an empty list.
    std::vector<std::string> counts;
    for (const auto& row : app.Find(std::string(screen) + "/Fruit")->Children())
        counts.push_back(row->Find("Label")->Require<Label>().Text());
    return counts;
}

// Where a button of the complete screen stands, shown or not, up from the screen's middle.
float Height(const App& app, std::string_view button) {
    // The search starts from the screen object because Bonus is also measured while it is not
    // visible: the test without a bonus compares Collect's height with that of the hidden button.
    return app.Find("Level Complete")->Find(button)->Require<RectTransform>().AnchoredPosition().y;
}

// Adds up the fruit of all kinds, since the leaderboard counts fruit without regard to kind: 20
// apples and 9 bananas are 29. No kinds at all give 0.
int Sum(const std::vector<int>& counts) {
    int sum = 0;
    for (const int count : counts)
        sum += count;
    return sum;
}

// FoodsTypes and FoodsCount are parallel lists, so the index found in one is used in the other. A
// kind that has no entry counts as 0, the same as one banked with nothing.
int Banked(FoodType type) {
    const Inventory& inventory = GameDataManager::SnakeInventory;
    for (std::size_t index = 0; index < inventory.FoodsTypes.size(); ++index) {
        if (inventory.FoodsTypes[index] == type)
            return inventory.FoodsCount[index];
    }
    return 0;
}

// The level's result as the screen holds it; the test fails at once without one.
LocationProgress Result() {
    // The optional is empty until the manager has a result, so this may be called only after the
    // level has ended or been left. Callers get a copy, which keeps its numbers whatever the
    // manager does with its own afterwards.
    const std::optional<LocationProgress>& result = EndScreenManager().CurrentLocationProgress();
    if (!result)
        throw std::runtime_error("the screen holds no result");
    return *result;
}

// Up to where its buttons have popped in and can be pressed.
void OpenReviveOffer(App& app) {
    // The offer follows the death by about a second, so a limit of 2 s is enough. The 0.4 s after
    // it outlasts the 0.3 s in which the timer and button pop in. ASSERT_TRUE can stand here
    // because the helper returns void; on failure it leaves this helper, not the calling test.
    KillPlayer();
    ASSERT_TRUE(app.RunUntil([&app] { return app.IsVisible("Revive Offer"); }, 2));
    app.Run(0.4f);
}

// Into the pause popup, once it has risen into place.
void Pause(App& app) {
    app.Tap("Home");
    app.Run(0.6f);
}

// Follows one level through two deaths. The first ends in a watched ad and must put everything
// back: state, HUD, clock, touches and a living snake. The second must skip the offer, because the
// revive is used up, and send the single finish event with "continue" at "1".
TEST(EndScreens, RevivedPlayerPlaysOnAndASecondDeathFailsAtOnceReportingTheRevive) {
    Phone phone;
    phone.Launch([](App& app) {
        LoadLevelWithAds(app);
        WaitForPickups(app);
        FeedPlayer(FoodType::Apple, 12);
        app.Run(0.5f);
        OpenReviveOffer(app);
        EXPECT_FALSE(app.IsVisible("Level Failed/Main")) << "the failed panel waits behind the offer";
        EXPECT_FALSE(app.IsVisible("Revive Offer/Skip"));
        app.Tap("Revive Offer/Revive");
        EXPECT_TRUE(DeactivateTouchManager::IsBlocked()) << "while the ad decides";
        // The state returns to Game once the ad has been watched, so this wait spans the whole ad.
        // Touches must be free again at that same moment, or the revived player could not steer.
        ASSERT_TRUE(app.RunUntil([] { return GameStateManager::CurrentState() == GameState::Game; }, 3));
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        EXPECT_TRUE(app.IsVisible("HUD"));
        EXPECT_FALSE(app.IsVisible("Level Failed"));
        EXPECT_EQ(Time::Scale(), 1) << "the clock runs on";
        EXPECT_FALSE(PlayerBody().Object().Require<PlayerController>().IsDestroyed());
        EXPECT_TRUE(EndScreenManager().ReviveIsUsed());
        const Vector3 at = PlayerBody().Object().Position();
        app.Run(1.5f);
        EXPECT_GT(Distance(at, PlayerBody().Object().Position()), 1) << "the snake moves again";
        EXPECT_TRUE(LevelFinishes(app).empty()) << "a granted revive reports nothing";

        KillPlayer();
        // Just over the one second between a death and the failed screen. The offer would have
        // appeared by now if it were made again.
        app.Run(1.1f);
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelFailed);
        EXPECT_FALSE(app.IsVisible("Revive Offer")) << "the offer is made once a level";
        EXPECT_TRUE(app.IsVisible("Level Failed/Main"));
        const auto finish = AwaitLevelFinish(app);
        ASSERT_TRUE(finish);
        const std::map<std::string, std::string> expected = {
            {"level_number", "1"},     {"level_name", "Coconut Cove"}, {"level_diff", "medium"}, {"level_loop", "1"},
            {"level_random", "False"}, {"level_type", "normal"},       {"result", "lose"},       {"continue", "1"}};
        for (const auto& [key, value] : expected)
            EXPECT_EQ(finish->at(key), value) << key;
        // The start count and the progress depend on the run, so they are compared with the
        // managers' live values instead of fixed text.
        EXPECT_EQ(finish->at("level_count"), fmt::format("{}", GameDataManager::StartsCount));
        EXPECT_EQ(finish->at("progress"), fmt::format("{}", EndScreenManager().CurrentLocationProgress()->Level));
        // The waits written out here come to about 4.5 s: 0.5 after feeding, 1 from death to
        // offer, 0.4 for the pop-in, 1.5 after the revive and 1.1 after the second death. The ad
        // and the wait for pickups must supply the rest.
        EXPECT_GE(std::stoi(finish->at("time")), 5) << "the level's seconds, the ad's included";
        // Another second gives a late duplicate of the event time to show up before the count is
        // checked.
        app.Run(1);
        EXPECT_EQ(LevelFinishes(app).size(), 1u);
    });
}

// Steps along the countdown, whose zero is 0.3 s after the offer appears: at 1.4 s Skip is still
// hidden, at 1.6 s it can be tapped, at 2.9 s the offer still stands and at 3.1 s it has given way
// to the failed panel. No finish event may be sent before that, as a revive is still possible.
TEST(EndScreens, TheOfferShowsSkipAfterOneAndAHalfSecondsAndEndsAfterThree) {
    Phone phone;
    phone.Launch([](App& app) {
        LoadLevelWithAds(app);
        app.Run(0.5f);
        KillPlayer();
        ASSERT_TRUE(app.RunUntil([&app] { return app.IsVisible("Revive Offer"); }, 2));
        // The countdown starts after the timer and the button have popped in, 0.3 s.
        app.Run(0.3f + 1.4f);
        EXPECT_FALSE(app.IsVisible("Revive Offer/Skip"));
        const float fill = app.Find("Revive Offer/Timer")->Require<Image>().fillAmount;
        // The timer fills with the share of the three seconds that has passed, here 1.4 / 3, or
        // about 0.47. The tolerance of 0.03 is worth 0.09 s, a few frames of slack.
        EXPECT_NEAR(fill, 1.4f / 3, 0.03f);
        app.Run(0.2f);
        EXPECT_TRUE(app.CanTap("Revive Offer/Skip"));
        app.Run(1.3f);
        EXPECT_TRUE(app.IsVisible("Revive Offer"));
        EXPECT_TRUE(LevelFinishes(app).empty());
        app.Run(0.2f);
        EXPECT_FALSE(app.IsVisible("Revive Offer"));
        EXPECT_TRUE(app.IsVisible("Level Failed/Main"));
        EXPECT_EQ(LabelAt(app, "Level Failed/Coins/Count").Text(), fmt::format("{}", Result().CoinsCount));
        const auto finish = AwaitLevelFinish(app);
        ASSERT_TRUE(finish);
        EXPECT_EQ(finish->at("result"), "lose");
        EXPECT_EQ(finish->at("continue"), "0");
        EXPECT_EQ(app.ads.shows.size(), 0u) << "an offer left alone shows no ad";
    });
}

TEST(EndScreens, ARevivedAdThatIsNotWatchedLeadsToTheFailedScreen) {
    for (const Outcome outcome : {Outcome::Cancelled, Outcome::DisplayFailed}) {
        Phone phone;
        phone.Launch([outcome](App& app) {
            LoadLevelWithAds(app);
            app.Run(0.5f);
            OpenReviveOffer(app);
            // The outcome has to be scripted before the tap below, which asks for the ad.
            app.ads.outcomes = {outcome};
            app.Tap("Revive Offer/Revive");
            ASSERT_TRUE(app.RunUntil([&app] { return app.IsVisible("Level Failed/Main"); }, 3));
            EXPECT_FALSE(app.IsVisible("Revive Offer"));
            EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
            // An unwatched ad does not use up the revive. That flag and the "continue" value
            // reported below must agree: false goes with "0".
            EXPECT_FALSE(EndScreenManager().ReviveIsUsed());
            EXPECT_TRUE(PlayerBody().Object().Require<PlayerController>().IsDestroyed());
            EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelFailed);
            const auto finish = AwaitLevelFinish(app);
            ASSERT_TRUE(finish);
            EXPECT_EQ(finish->at("result"), "lose");
            EXPECT_EQ(finish->at("continue"), "0");
        });
    }
}

// The revived player completes the level when the clock runs out, even when it ran out in the second between the
// death and the offer, when nothing could end the level.
TEST(EndScreens, ARevivedPlayerWhoOutlivesTheClockWins) {
    for (const bool clockEndsBeforeTheOffer : {true, false}) {
        Phone phone;
        phone.Launch([clockEndsBeforeTheOffer](App& app) {
            LoadLevelWithAds(app);
            app.Run(0.5f);
            KillPlayer();
            app.Run(0.5f);
            if (clockEndsBeforeTheOffer) {
                // The clock runs out while the snake is dead but the state is still Game. The call
                // must not complete the level now, yet it must not be lost either: after the
                // revive the level has to complete without a second call.
                EndScreenManager().OnComplete();
                EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game) << "the dead snake's level is failing";
            }
            ASSERT_TRUE(app.RunUntil([&app] { return app.IsVisible("Revive Offer"); }, 2));
            app.Run(0.4f);
            app.Tap("Revive Offer/Revive");
            // Waits for LevelFailed to end instead of for a particular state, because the next one
            // differs: Game if the clock is still running, LevelComplete if it ran out before the
            // offer.
            ASSERT_TRUE(app.RunUntil([] { return GameStateManager::CurrentState() != GameState::LevelFailed; }, 3));
            if (!clockEndsBeforeTheOffer) {
                EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);
                app.Run(1.5f);
                EndScreenManager().OnComplete();
            }
            EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelComplete);
            EXPECT_TRUE(app.IsVisible("Level Complete/Main"));
            const auto finish = AwaitLevelFinish(app);
            ASSERT_TRUE(finish);
            EXPECT_EQ(finish->at("result"), "win");
            EXPECT_EQ(finish->at("continue"), "1");
            // The failed screen's row was shown first; the complete screen's is the one filled.
            EXPECT_EQ(LabelAt(app, "Level Complete/Leaderboard/Name").Text(), "Player");
            app.Run(0.5f);
            EXPECT_EQ(LevelFinishes(app).size(), 1u);
        });
    }
}

// Takes the level's reward through its stages: counted on the complete screen, doubled by the
// bonus ad, then banked by Collect. The leaderboard total is credited at completion and again with
// the bonus, while the inventory receives the doubled amount in one go at Collect.
TEST(EndScreens, TheBonusDoublesCoinsAndFruitAndCollectBanksTheDoubledResultThroughTheInterstitial) {
    Phone phone;
    AdsWithoutWaits(phone);
    phone.Launch([](App& app) {
        LoadLevelWithAds(app);
        WaitForPickups(app);
        FeedPlayer(FoodType::Apple, 20);
        FeedPlayer(FoodType::Banana, 9);
        app.Run(0.2f);
        const int totalBefore = LeaderBoardManager::PlayerTotalFruitsCount;
        EndScreenManager().OnComplete();
        // This copy holds the counts from before the bonus, so that every doubled figure below can
        // be written as twice its value.
        const LocationProgress result = Result();
        ASSERT_EQ(result.FoodsCount.size(), 2u);
        // At least 20 and not exactly 20, because the snake can also eat apples it meets by
        // itself.
        ASSERT_GE(result.FoodsCount[0], 20);
        ASSERT_GT(result.CoinsCount, 0);
        const int fruit = Sum(result.FoodsCount);
        app.Run(1);
        EXPECT_EQ(FruitRowCounts(app, "Level Complete"),
                  (std::vector<std::string>{fmt::format("{}", result.FoodsCount[0]),
                                            fmt::format("{}", result.FoodsCount[1])}));
        EXPECT_EQ(LabelAt(app, "Level Complete/Coins/Count").Text(), fmt::format("{}", result.CoinsCount));
        EXPECT_EQ(LabelAt(app, "Level Complete/Leaderboard/New").Text(), fmt::format("{}", fruit));
        EXPECT_EQ(LabelAt(app, "Level Complete/Leaderboard/Total").Text(), fmt::format("{}", totalBefore + fruit));
        EXPECT_EQ(LabelAt(app, "Level Complete/Leaderboard/Name").Text(), "Player");
        EXPECT_FALSE(app.IsVisible("Level Complete/Bonus Inactive"));
        const float bonusHeight = Height(app, "Bonus");
        EXPECT_LT(Height(app, "Collect"), bonusHeight) << "Collect stands under the bonus";

        app.Tap("Level Complete/Bonus");
        EXPECT_TRUE(DeactivateTouchManager::IsBlocked());
        // Calls the handler directly, since touches are blocked during the ad and a tap would not
        // reach the button. It shows that Collect itself holds back while the bonus is undecided;
        // scene 1 is the level and scene 0 the menu.
        EndScreenManager().OnCollectButtonClick();
        EXPECT_EQ(Scenes::CurrentIndex(), 1) << "Collect waits for the bonus ad";
        ASSERT_TRUE(app.RunUntil([] { return EndScreenManager().BonusWasReceived(); }, 3));
        app.Run(0.25f);
        // The figures count up after the bonus instead of jumping. With 10 coins, a number between
        // 10 and 20 is expected after 0.25 s, and 20 once 0.6 s have passed.
        const int midway = std::stoi(LabelAt(app, "Level Complete/Coins/Count").Text());
        EXPECT_GT(midway, result.CoinsCount);
        EXPECT_LT(midway, 2 * result.CoinsCount);
        app.Run(0.35f);
        EXPECT_EQ(LabelAt(app, "Level Complete/Coins/Count").Text(), fmt::format("{}", 2 * result.CoinsCount));
        EXPECT_EQ(FruitRowCounts(app, "Level Complete"),
                  (std::vector<std::string>{fmt::format("{}", 2 * result.FoodsCount[0]),
                                            fmt::format("{}", 2 * result.FoodsCount[1])}));
        // Completion already added the fruit once and the bonus adds the same amount again. For 29
        // fruit the total grows by 29 first and stands 58 above its start now.
        EXPECT_EQ(LeaderBoardManager::PlayerTotalFruitsCount, totalBefore + 2 * fruit) << "credited a second time";
        EXPECT_EQ(LabelAt(app, "Level Complete/Leaderboard/New").Text(), fmt::format("{}", 2 * fruit));
        EXPECT_FALSE(app.IsVisible("Level Complete/Bonus"));
        EXPECT_FALSE(app.IsVisible("Level Complete/Bonus Inactive"));
        EXPECT_FLOAT_EQ(Height(app, "Collect"), bonusHeight) << "Collect has risen into the gap";

        // The bonus ad is already in the list, so the interstitial is recognised as one more entry
        // than before the tap.
        const std::size_t showsBefore = app.ads.shows.size();
        app.Tap("Level Complete/Collect");
        ASSERT_EQ(app.ads.shows.size(), showsBefore + 1);
        EXPECT_EQ(app.ads.shows.back().first, AdFormat::Interstitial);
        // State and inventory are checked while the interstitial is still up and the level scene
        // is current: banking comes before the ad, so the reward does not depend on how the ad
        // ends.
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::Menu);
        EXPECT_EQ(Banked(FoodType::Apple), 2 * result.FoodsCount[0]);
        EXPECT_EQ(Banked(FoodType::Banana), 2 * result.FoodsCount[1]);
        EXPECT_EQ(GameDataManager::SnakeInventory.CoinsCount, 2 * result.CoinsCount);
        EXPECT_EQ(Scenes::CurrentIndex(), 1) << "the menu comes after the interstitial";
        ASSERT_TRUE(app.RunUntil([] { return Scenes::CurrentIndex() == 0; }, 3));
        // Checked again in the menu, since loading it must neither bank the fruit a second time
        // nor clear it.
        EXPECT_EQ(Banked(FoodType::Apple), 2 * result.FoodsCount[0]);
        EXPECT_EQ(LevelFinishes(app).size(), 1u);
        EXPECT_EQ(LevelFinishes(app).front().at("result"), "win");
    });
}

TEST(EndScreens, LeavingFromThePausePopupBanksTheLevelAndReportsLeave) {
    Phone phone;
    AdsWithoutWaits(phone);
    phone.Launch([](App& app) {
        LoadLevelWithAds(app);
        WaitForPickups(app);
        FeedPlayer(FoodType::Apple, 6);
        const int totalBefore = LeaderBoardManager::PlayerTotalFruitsCount;
        Pause(app);
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::GamePause);
        app.Tap("Pause/Yes");
        // Leaving makes a result too, although no end screen opens, so it can be read as soon as
        // Yes has been tapped.
        const LocationProgress result = Result();
        EXPECT_GE(result.FoodsCount.at(0), 6);
        ASSERT_FALSE(app.ads.shows.empty());
        EXPECT_EQ(app.ads.shows.back().first, AdFormat::Interstitial);
        EXPECT_EQ(Banked(FoodType::Apple), result.FoodsCount[0]);
        EXPECT_EQ(LeaderBoardManager::PlayerTotalFruitsCount, totalBefore + Sum(result.FoodsCount));
        // Unlike Collect, which moves the state on to Menu, leaving keeps it at GamePause until
        // the scene changes, and so no complete screen comes up behind the popup.
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::GamePause);
        EXPECT_FALSE(app.IsVisible("Level Complete"));
        const auto finish = AwaitLevelFinish(app);
        ASSERT_TRUE(finish);
        EXPECT_EQ(finish->at("result"), "leave");
        EXPECT_EQ(finish->at("continue"), "0");
        ASSERT_TRUE(app.RunUntil([] { return Scenes::CurrentIndex() == 0; }, 3));
    });
}

// Covers two ways to have no fruit of the first kind: a bonus level, whose result lists no kinds
// at all, and a normal level where bananas were eaten but no apple. In both, the bonus must be
// missing, leave no gap, and show no ad even when its handler is called.
TEST(EndScreens, NoDoublingBonusWithoutFruitOfTheIslandsFirstKind) {
    for (const bool bonusLevel : {true, false}) {
        Phone phone;
        phone.Launch([bonusLevel](App& app) {
            // Comes before the load, so that the level starts as a bonus level.
            if (bonusLevel)
                GameDataManager::BonusLevelSettings.Activate();
            LoadLevelWithAds(app);
            // The snake eats only what the test feeds it.
            PlayerBody().Object().Find("Food Trigger")->Hide();
            if (!bonusLevel) {
                // Five bananas must be lying on the island before five can be fed to the snake.
                ASSERT_TRUE(app.RunUntil(
                    [] {
                        return std::ranges::count_if(PickupsOnIsland<Food>(), [](const Food* food) {
                                   return food->FoodType() == FoodType::Banana;
                               }) >= 5;
                    },
                    5));
                FeedPlayer(FoodType::Banana, 5);
            }
            EndScreenManager().OnComplete();
            // Binding the returned copy to a const reference keeps it alive to the end of the
            // callback.
            const LocationProgress& result = Result();
            if (bonusLevel) {
                EXPECT_TRUE(result.FoodTypes.empty());
            } else {
                // A kind that was not eaten keeps its place with a count of 0, so index 0 is still
                // the island's first kind and index 1 the banana. The bonus depends on the first
                // count, not on the sum.
                ASSERT_EQ(result.FoodsCount.size(), 2u);
                ASSERT_EQ(result.FoodsCount[0], 0) << "no apple was eaten";
                EXPECT_GE(result.FoodsCount[1], 5);
            }
            app.Run(1);
            EXPECT_TRUE(app.IsVisible("Level Complete/Collect"));
            EXPECT_FALSE(app.IsVisible("Level Complete/Bonus"));
            EXPECT_FALSE(app.IsVisible("Level Complete/Bonus Inactive"));
            EXPECT_FLOAT_EQ(Height(app, "Collect"), Height(app, "Bonus")) << "no gap where the bonus would be";
            EndScreenManager().OnBonusButtonClick();
            EXPECT_TRUE(app.ads.shows.empty());
        });
    }
}

// Presses that come together, or after the level has been left, credit and bank the level once.
TEST(EndScreens, RacingButtonsAndALateEndCreditAndBankTheLevelOnce) {
    // One sequence of presses that ends with the level left. The name goes into the failure
    // messages, as all cases share the checks in the loop below.
    struct Case {
        const char* name;
        std::function<void(App&)> race;
    };
    const Case cases[] = {
        {"Collect twice, then Leave",
         [](App& app) {
             EndScreenManager().OnComplete();
             app.Run(1);
             // Handlers are called back to back with no frame between them, so the guard against a
             // second credit has to take effect inside the first call, not on a later frame.
             EndScreenManager().OnCollectButtonClick();
             EndScreenManager().OnCollectButtonClick();
             EndScreenManager().OnYesButtonClick();
         }},
        {"Skip and Revive together, then Collect",
         [](App& app) {
             OpenReviveOffer(app);
             // Brings the countdown to about 2.1 s: 0.4 s in the helper plus 2 s here, less the
             // 0.3 s pop-in. That is past the 1.5 s at which Skip appears and short of the 3 s at
             // which the offer ends by itself.
             app.Run(2);
             EndScreenManager().OnSkipButtonClick();
             EndScreenManager().OnReviveButtonClick();
             EXPECT_TRUE(app.ads.shows.empty()) << "no revive after Skip";
             EndScreenManager().OnSkipButtonClick();
             app.Run(1);
             EndScreenManager().OnCollectButtonClick();
         }},
        {"Leave in the second after the death",
         [](App& app) {
             KillPlayer();
             app.Run(0.5f);
             Pause(app);
             EndScreenManager().OnYesButtonClick();
             EndScreenManager().OnYesButtonClick();
             // The dead snake's level still fails, as it would in the frame the interstitial ends.
             GameStateManager::SetCurrentState(GameState::LevelFailed);
             // Once the level has been left, a late change to LevelFailed must not open a screen,
             // and the Collect that follows must not bank again.
             EXPECT_FALSE(app.IsVisible("Level Failed"));
             EndScreenManager().OnCollectButtonClick();
         }},
    };
    for (const Case& test : cases) {
        Phone phone;
        phone.Launch([&test](App& app) {
            LoadLevelWithAds(app);
            WaitForPickups(app);
            FeedPlayer(FoodType::Apple, 8);
            app.Run(0.2f);
            const int totalBefore = LeaderBoardManager::PlayerTotalFruitsCount;
            test.race(app);
            // Taken before the wait for the menu, so the numbers can still be compared once the
            // level scene is gone.
            const LocationProgress result = Result();
            // With 8 apples in the result, a second banking would show as 16 here, and a second
            // credit would push the leaderboard total just as far off.
            EXPECT_EQ(Banked(FoodType::Apple), result.FoodsCount.at(0)) << test.name;
            EXPECT_EQ(LeaderBoardManager::PlayerTotalFruitsCount, totalBefore + Sum(result.FoodsCount)) << test.name;
            ASSERT_TRUE(app.RunUntil([] { return Scenes::CurrentIndex() == 0; }, 3)) << test.name;
            EXPECT_EQ(Banked(FoodType::Apple), result.FoodsCount[0]) << test.name;
            EXPECT_EQ(LevelFinishes(app).size(), 1u) << test.name;
        });
    }
}

// The home button pressed in the frame in which the level ends, before the routine that ends it resumes: the end
// screen takes the place of the pause popup instead of lying over it.
TEST(EndScreens, AnEndScreenClosesAPausePopupOpenedInTheFrameTheLevelEnded) {
    const auto startLevel = [](App& app) {
        LoadLevelWithAds(app);
        WaitForPickups(app);
        FeedPlayer(FoodType::Apple, 4);
        app.Run(0.2f);
    };
    const auto expectTheEndScreenAlone = [](const App& app, const char* screen) {
        EXPECT_FALSE(app.IsVisible("Pause")) << screen;
        EXPECT_TRUE(app.IsVisible(screen));
    };
    Phone death;
    death.Launch([&](App& app) {
        startLevel(app);
        // The failed screen comes a second of game time after the death.
        const double failsAt = Time::Now() + 1;
        KillPlayer();
        // The loop below stops with about two frames left. At 60 frames a second the death is 60
        // frames from the failed screen, so it stops after 58; the extra half frame keeps rounding
        // in the clock from shifting that by one. The press then takes the 59th frame, and the
        // release falls in the 60th, together with the end.
        const double frame = 1.0 / app.framesPerSecond;
        // Up to two frames before it: the press, then the release, whose click lands in the frame it comes.
        while (Time::Now() + 2.5 * frame < failsAt)
            app.Step();
        app.Press(app.ScreenPositionOf("HUD/Home"));
        app.Step();
        ASSERT_FALSE(app.IsVisible("Revive Offer")) << "the press comes before the end";
        app.Release();
        // In this one step the click opens the pause popup first and the routine then ends the
        // level, so the popup has to be closed by the end screen.
        app.Step();
        expectTheEndScreenAlone(app, "Revive Offer");
    });
    // The clock's end comes the same way, from a routine that resumes after the frame's touches.
    Phone clock;
    clock.Launch([&](App& app) {
        startLevel(app);
        Pause(app);
        // The popup is fully open here, and completing the level has to work from GamePause as
        // well as from Game.
        EndScreenManager().OnComplete();
        app.Step();
        expectTheEndScreenAlone(app, "Level Complete");
    });
}

// The name contains markup tags that must appear as plain characters and not colour the text, and
// it is too long for its label. Either shrinking or truncating is accepted, as long as the
// laid-out text stays within the label's width, with half a unit allowed for rounding.
TEST(EndScreens, ThePlayersNameShowsAsTypedAndALongOneFitsItsLabel) {
    Phone phone;
    phone.Launch([](App& app) {
        GameDataManager::PlayerName = "<color=#FF0000>Bob</color> the Extraordinarily Long Named";
        LoadLevelWithAds(app);
        EndScreenManager().OnComplete();
        app.Run(1);
        const Label& name = LabelAt(app, "Level Complete/Leaderboard/Name");
        EXPECT_EQ(name.Text(), GameDataManager::PlayerName);
        EXPECT_FALSE(name.style.markup);
        const TextLayout& layout = name.Layout();
        EXPECT_TRUE(layout.Truncated() || layout.Scale() < 1);
        EXPECT_LE(layout.Extent().Size().x, name.Object().Require<RectTransform>().Size().x + 0.5f);
    });
}

} // namespace
} // namespace Zorvek::Tests
