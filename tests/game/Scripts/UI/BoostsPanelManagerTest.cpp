/*
 * Drives the boosts panel through taps in its two uses, the shop opened from the menu and the
 * choice offered before a level, and checks which boost runs afterwards. The path is the same in
 * most tests: launch to the menu with ads loaded, open the panel, script the outcome of the next
 * ad, tap a cell, then wait until the touch block lifts or the boost or scene changes. The running
 * boost lives in GameDataManager, outside the panel, so it outlasts the menu scene. Tests about
 * time move the boost's start instead of waiting minutes.
 */
#include "game/Scripts/UI/BoostsPanelManager.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "game/Scripts/UI/PreviewBoostForShop.h"
#include "tests/framework/consent/ConsentFlow.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"

namespace Zorvek::Tests {
namespace {

using Outcome = ScriptedAds::Outcome;
using Scripts::Game::Snake::BoostSettings;

// Looked up afresh on each call, so no reference to the panel is kept over a scene change.
BoostsPanelManager& Panel() {
    return Scenes::Root().Find("Boosts Panel")->Require<BoostsPanelManager>();
}

// Empty references in the list are passed over. A missing cell throws, since a returned reference
// cannot say that nothing was found.
PreviewBoostForShop& CellOf(BoostType type) {
    for (const Ref<PreviewBoostForShop>& cell : Panel().Cells()) {
        if (cell && cell->Boost()->BoostType() == type)
            return *cell;
    }
    throw std::runtime_error("no cell for " + NameOf(type));
}

// Gives the live entry of the game's own list, not a copy: a test that moves its StartTimer
// changes the boost that is running.
BoostSettings& BoostOf(BoostType type) {
    for (BoostSettings& boost : GameDataManager::BoostSettings) {
        if (boost.BoostType() == type)
            return boost;
    }
    throw std::runtime_error("no boost " + NameOf(type));
}

// Taps a cell's button through the real hit test.
void TapCell(App& app, BoostType type) {
    // The layout is brought up to date first, because the tap goes to the centre of the button's
    // rectangle on the screen and an old layout could put it elsewhere. The button is found from
    // its own cell, as the cells share the name Cell Button.
    Canvas::LayOutAll();
    app.TapAt(CellOf(type).Object().Find("Cell Button")->Require<RectTransform>().ScreenRect().Center());
}

std::string Text(const App& app, std::string_view path) {
    return app.Find(path)->Require<Label>().Text();
}

// The menu once both kinds of ad are in and its buttons have popped in.
void LaunchMenuWithAds(Phone& phone, const Phone::Script& script) {
    phone.Launch([&script](App& app) {
        app.consent.isConsentRegion = false;
        app.ads.showSeconds = 0.5f;
        PassConsentAndLoadAds(app);
        // A failed ASSERT leaves this lambda, so the test's script does not run at all when the
        // menu never comes.
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Boosts Button"); }, 10));
        app.Run(0.5f);
        script(app);
    });
}

// Opens the panel from the menu and waits for its entrance and its close button.
void OpenShop(App& app) {
    app.Tap("Boosts Button");
    app.Run(1.1f);
    // A failed ASSERT here returns from OpenShop only; the calling test is marked failed but goes
    // on.
    ASSERT_TRUE(app.CanTap("Boosts Panel/Close"));
}

TEST(BoostsPanel, ABoostTakenInTheShopRunsInTheMenuAndInTheNextLevel) {
    Phone phone;
    LaunchMenuWithAds(phone, [](App& app) {
        OpenShop(app);
        EXPECT_FALSE(app.IsVisible("Play Button")) << "the panel hides the menu's buttons";
        EXPECT_EQ(Panel().BoostPanelType(), BoostPanelType::Shop);
        ASSERT_EQ(Panel().Cells().size(), GameDataManager::BoostSettings.size());
        PreviewBoostForShop& cell = CellOf(BoostType::Immortal);
        EXPECT_TRUE(cell.Object().Find("Watch Ad")->IsActive()) << "the play mark of the ad";
        EXPECT_FALSE(cell.Object().Find("Timer")->IsActive());

        // Set before the tap, since the ad that the tap brings up takes its outcome from this
        // list.
        app.ads.outcomes = {Outcome::Watched};
        TapCell(app, BoostType::Immortal);
        EXPECT_TRUE(DeactivateTouchManager::IsBlocked()) << "while the ad decides";
        // The ad shows for 0.5 s, so three seconds leave ample room for the reward to arrive.
        ASSERT_TRUE(app.RunUntil([] { return GameDataManager::CurrentBoost != nullptr; }, 3));
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        EXPECT_EQ(GameDataManager::CurrentBoost->BoostType(), BoostType::Immortal);
        app.Step(2);
        EXPECT_TRUE(cell.Object().Find("Timer")->IsActive());
        EXPECT_EQ(cell.Object().Find("Timer")->Find("Text")->Require<Label>().Text(), "10:00");
        for (const Ref<PreviewBoostForShop>& other : Panel().Cells()) {
            // Compared by address, to leave out the cell whose boost was just taken.
            if (other.Get() == &cell)
                continue;
            EXPECT_FALSE(other->Object().Find("Watch Ad")->IsActive()) << "one boost at a time";
            EXPECT_EQ(other->Object().Find("Boost")->Require<Image>().sprite,
                      other->Boost()->InactiveBoostIconForShop());
        }

        app.Tap("Boosts Panel/Close");
        app.Run(0.6f);
        EXPECT_FALSE(app.IsVisible("Boosts Panel"));
        EXPECT_TRUE(app.CanTap("Play Button")) << "the menu is back";
        ASSERT_TRUE(app.IsVisible("Boosts Button/Running Boost"));
        const std::string first = Text(app, "Running Boost/Time");
        // More than two seconds pass, so a text in whole seconds must have changed.
        app.Run(2.1f);
        const std::string later = Text(app, "Running Boost/Time");
        // Closing the panel took over half a second since the boost began, so either side of the
        // first whole second is right.
        EXPECT_THAT(first, testing::AnyOf("10:00", "09:59"));
        EXPECT_NE(first, later) << "the menu's boost clock runs";

        // A boost runs, so Play goes straight to the level, where the boost gives three lives.
        app.Tap("Play Button");
        ASSERT_TRUE(app.RunUntil([] { return Scenes::CurrentIndex() == GameSceneIndex; }, 2));
        app.Step(2);
        // The boost taken in the menu must still be the current one after the scene change.
        EXPECT_EQ(GameDataManager::CurrentBoost->BoostType(), BoostType::Immortal);
        ASSERT_TRUE(app.IsVisible("Boost/Lives"));
        EXPECT_EQ(Text(app, "Boost/Lives"), "3");
    });
}

TEST(BoostsPanel, AnAdThatIsNotWatchedGivesNothingAndLeavesThePanelUsable) {
    // A phone of its own for each outcome keeps the first run's state out of the second.
    for (const Outcome outcome : {Outcome::Cancelled, Outcome::DisplayFailed}) {
        Phone phone;
        LaunchMenuWithAds(phone, [outcome](App& app) {
            OpenShop(app);
            app.ads.outcomes = {outcome};
            TapCell(app, BoostType::SizeSave);
            // The lifted block marks the end of the ad. Waiting for a boost would not do here, as
            // none is to come.
            ASSERT_TRUE(app.RunUntil([] { return !DeactivateTouchManager::IsBlocked(); }, 3));
            // Half a second more gives a wrongly granted boost the time to show itself.
            app.Run(0.5f);
            EXPECT_EQ(GameDataManager::CurrentBoost, nullptr);
            EXPECT_FALSE(CellOf(BoostType::SizeSave).Object().Find("Timer")->IsActive());
            EXPECT_TRUE(app.CanTap("Boosts Panel/Close"));
            app.Tap("Boosts Panel/Close");
            app.Run(0.6f);
            EXPECT_TRUE(app.CanTap("Play Button"));
        });
    }
}

TEST(BoostsPanel, BeforeALevelABoostOrNoThanksStartsIt) {
    for (const bool takesBoost : {true, false}) {
        Phone phone;
        LaunchMenuWithAds(phone, [takesBoost](App& app) {
            app.Tap("Play Button");
            app.Run(1.1f);
            ASSERT_TRUE(app.IsVisible("Boosts Panel"));
            EXPECT_EQ(Panel().BoostPanelType(), BoostPanelType::PreStart);
            // Without Close, the ways on from here are a boost or No Thanks.
            EXPECT_FALSE(app.IsVisible("Boosts Panel/Close"));
            ASSERT_TRUE(app.CanTap("Boosts Panel/No Thanks"));
            if (!takesBoost) {
                app.Tap("Boosts Panel/No Thanks");
                app.Step(2);
                EXPECT_EQ(Scenes::CurrentIndex(), GameSceneIndex);
                EXPECT_EQ(GameDataManager::CurrentBoost, nullptr);
                // Leaves only this launch's script; the loop has already done the pass that takes
                // a boost.
                return;
            }
            // An ad closed early keeps the panel with its No Thanks.
            app.ads.outcomes = {Outcome::Cancelled, Outcome::Watched};
            TapCell(app, BoostType::GhostPower);
            // The first outcome, Cancelled, is used up here, and the second tap below gets
            // Watched.
            ASSERT_TRUE(app.RunUntil([] { return !DeactivateTouchManager::IsBlocked(); }, 3));
            app.Run(0.5f);
            EXPECT_NE(Scenes::CurrentIndex(), GameSceneIndex);
            EXPECT_TRUE(app.CanTap("Boosts Panel/No Thanks"));
            EXPECT_EQ(GameDataManager::CurrentBoost, nullptr);

            TapCell(app, BoostType::GhostPower);
            ASSERT_TRUE(app.RunUntil([] { return Scenes::CurrentIndex() == GameSceneIndex; }, 3));
            // One show for each tap: the cancelled ad was not followed by another on its own.
            ASSERT_EQ(app.ads.shows.size(), 2u);
            EXPECT_EQ(app.ads.shows.back().first, AdFormat::Rewarded);
            ASSERT_NE(GameDataManager::CurrentBoost, nullptr);
            EXPECT_EQ(GameDataManager::CurrentBoost->BoostType(), BoostType::GhostPower);
            EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        });
    }
}

TEST(BoostsPanel, EachCellAsksForTheAdOfItsOwnBoost) {
    Phone phone;
    LaunchMenuWithAds(phone, [](App& app) {
        OpenShop(app);
        const std::pair<BoostType, const char*> placements[] = {
            {BoostType::MultipleFruits, "boost_shop_multiplefruits"},
            {BoostType::MultipleCoins, "boost_shop_multiplecoins"},
            {BoostType::FruitMagnet, "boost_shop_fruitmagnet"},
            {BoostType::SizeSave, "boost_shop_sizesave"},
            {BoostType::GhostPower, "boost_shop_ghostpower"},
            {BoostType::Immortal, "boost_shop_immortal"},
        };
        for (const auto& [type, placement] : placements)
            EXPECT_EQ(CellOf(type).Placement(), placement);
        // The placement reaches the analytics of the ad that shows.
        app.ads.outcomes = {Outcome::Cancelled};
        TapCell(app, BoostType::FruitMagnet);
        ASSERT_TRUE(app.RunUntil([] { return !DeactivateTouchManager::IsBlocked(); }, 3));
        bool reported = false;
        // The event's name does not matter here: one parameter of any report holding the placement
        // is enough.
        for (const RecordedAnalytics::Report& report : app.analytics.reports) {
            for (const auto& [key, value] : report.parameters)
                reported = reported || TextOf(value) == "boost_shop_fruitmagnet";
        }
        EXPECT_TRUE(reported);
    });
}

// What a cell says when it cannot give its boost: two quick taps float two texts, each gone after its second.
TEST(BoostsPanel, ACellThatCannotGiveItsBoostSaysWhy) {
    for (const bool anotherRuns : {false, true}) {
        Phone phone;
        // With ads off no ad can be loaded, which gives the first text. The pass with another
        // boost running lacks an ad too, so it also shows that the running boost is named before
        // the missing ad.
        TurnAdsOff(phone);
        phone.Launch([anotherRuns](App& app) {
            app.Run(1);
            if (anotherRuns)
                GameDataManager::ActivateBoost(BoostOf(BoostType::MultipleCoins));
            OpenShop(app);
            TapCell(app, BoostType::FruitMagnet);
            app.Run(0.2f);
            TapCell(app, BoostType::GhostPower);
            app.Run(0.3f);
            // The texts are now 0.5 s and 0.3 s old, so both still float.
            ASSERT_EQ(Panel().InfoTexts().size(), 2u);
            const char* expected = anotherRuns ? "ANOTHER BOOST ACTIVATED" : "AD NOT LOADED YET";
            for (const Ref<Label>& text : Panel().InfoTexts())
                EXPECT_EQ(text->Text(), expected);
            // The list keeps the order of the taps, and a text rises with age, so the older one at
            // index 0 stands higher.
            EXPECT_GT(Panel().InfoTexts()[0]->Object().Require<RectTransform>().AnchoredPosition().y,
                      Panel().InfoTexts()[1]->Object().Require<RectTransform>().AnchoredPosition().y)
                << "the first rose for longer";
            EXPECT_TRUE(app.ads.shows.empty());
            app.Run(0.6f);
            // At 1.1 s the first text is past its second, while the other, at 0.9 s, has a little
            // left; 0.3 s later that one is gone too.
            EXPECT_EQ(Panel().InfoTexts().size(), 1u);
            app.Run(0.3f);
            EXPECT_TRUE(Panel().InfoTexts().empty());
            // The objects themselves must leave the scene, not just the panel's list of them.
            EXPECT_EQ(app.Find("Info Texts")->Children().size(), 0u);

            // Closing the panel takes texts still floating with it.
            TapCell(app, BoostType::Immortal);
            app.Tap("Boosts Panel/Close");
            EXPECT_TRUE(Panel().InfoTexts().empty());
        });
    }
}

TEST(BoostsPanel, TheTimeLeftRunsDownAndTheBoostEndsOnTime) {
    Phone phone;
    LaunchMenuWithAds(phone, [](App& app) {
        BoostSettings& ghost = BoostOf(BoostType::GhostPower);
        // The times below are worked out from 300 s, so a changed setting stops the test here
        // instead of giving puzzling failures later.
        ASSERT_EQ(ghost.BoostTime(), 300);
        GameDataManager::ActivateBoost(ghost);
        // The boost is already under way when the panel opens, so the cell has to pick up a timer
        // it did not start.
        ghost.StartTimer -= std::chrono::seconds(59);
        OpenShop(app);
        PreviewBoostForShop& cell = CellOf(BoostType::GhostPower);
        // Opening the panel took more than a second, so the start is set again from the present
        // moment to make the next text exact: 300 - 59 = 241 s, which is 04:01.
        ghost.StartTimer = WallClock::Now() - std::chrono::seconds(59);
        app.Step();
        EXPECT_EQ(cell.Object().Find("Timer")->Find("Text")->Require<Label>().Text(), "04:01");

        // Of the 300 s, 299.5 are gone; the 0.7 s that follow go past the last half second.
        ghost.StartTimer = WallClock::Now() - std::chrono::milliseconds(299500);
        app.Run(0.7f);
        // The end has to clear both the current boost and the boost's own selected mark, after
        // which the other cells offer their ads again.
        EXPECT_EQ(GameDataManager::CurrentBoost, nullptr);
        EXPECT_FALSE(ghost.IsSelected);
        for (const Ref<PreviewBoostForShop>& each : Panel().Cells()) {
            EXPECT_TRUE(each->Object().Find("Watch Ad")->IsActive()) << NameOf(each->Boost()->BoostType());
            EXPECT_FALSE(each->Object().Find("Timer")->IsActive());
        }

        // A start that lies ahead of the clock, which went back, ends the boost as well.
        GameDataManager::ActivateBoost(ghost);
        // The time passed is now -600 s. Counted plainly, that would leave 300 + 600 = 900 s,
        // three times the whole boost.
        ghost.StartTimer = WallClock::Now() + std::chrono::minutes(10);
        app.Step(2);
        EXPECT_EQ(GameDataManager::CurrentBoost, nullptr);
    });
}

TEST(BoostsPanel, OpeningAgainRefreshesTheCellsItMadeTheFirstTime) {
    Phone phone;
    LaunchMenuWithAds(phone, [](App& app) {
        OpenShop(app);
        // The address is kept to tell later whether the cell is the same object or a new one in
        // its place.
        const SceneObject* first = &CellOf(BoostType::Immortal).Object();
        app.Tap("Boosts Panel/Close");
        app.Run(0.6f);
        // Activated while the panel is closed, so the timer can be right only if opening again
        // brings the old cells up to date.
        GameDataManager::ActivateBoost(BoostOf(BoostType::Immortal));
        OpenShop(app);
        // The count shows that no second set of cells was added, and the address check below that
        // the first set was not replaced.
        EXPECT_EQ(app.Find("Boosts Panel/Cells")->Children().size(), GameDataManager::BoostSettings.size());
        EXPECT_EQ(&CellOf(BoostType::Immortal).Object(), first);
        EXPECT_TRUE(CellOf(BoostType::Immortal).Object().Find("Timer")->IsActive());
    });
}

} // namespace
} // namespace Zorvek::Tests
