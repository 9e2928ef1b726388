// A rewarded ad closed before its end, at each place a player reaches one by taps from a first launch: it gives
// nothing, touches come back, the screen takes the next tap, and the ad was asked for at the place's own name.
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/UI/BoostsPanelManager.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "game/Scripts/UI/PreviewBoostForShop.h"
#include "tests/game/Scripts/UI/MenuJourney.h"

#include <functional>

namespace Zorvek::Tests {
namespace {

using Brantel::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Challenges_System::ChallengeManager;

// Everything a rewarded ad can give, written out, so that two looks can be compared.
std::string WhatThePlayerHas() {
    // Two sums over every skin: an ad that only raises a skin's AdvCountUnlocked changes the text
    // even when no skin is unlocked by it.
    int unlocked = 0, adsTowardSkins = 0;
    for (const SkinSettings& skin : GameDataManager::SkinsSettings) {
        unlocked += skin.Unlocked ? 1 : 0;
        adsTowardSkins += skin.AdvCountUnlocked;
    }
    // The current challenge can be null; its state is then written as -1.
    const Challenge* challenge = ChallengeManager::CurrentChallenge();
    std::string has = fmt::format(
        "{} coins, boost {}, skin {}, {} skins owned, {} ads toward skins, challenge {} {}",
        GameCurrencyManager::CurrencyAmount(),
        GameDataManager::CurrentBoost ? NameOf(GameDataManager::CurrentBoost->BoostType()) : "none",
        NameOf(GameDataManager::CurrentSkin->SkinType()), unlocked, adsTowardSkins,
        ChallengeManager::ChallengeIsActive(), challenge ? static_cast<int>(challenge->CurrentState()) : -1);
    // The end screen's values are read only in the game scene. A text taken there never equals one
    // taken in the menu, so both looks must come from the same scene.
    if (Scenes::CurrentIndex() == GameSceneIndex) {
        const auto& result = EndScreenManager().CurrentLocationProgress();
        has += fmt::format(", state {}, revived {}, doubled {}, {} coins won",
                           static_cast<int>(GameStateManager::CurrentState()), EndScreenManager().ReviveIsUsed(),
                           EndScreenManager().BonusWasReceived(), result ? result->CoinsCount : -1);
    }
    return has;
}

// The result the last rewarded ad was reported to end with.
std::string LastRewardedResult(const App& app) {
    // Each later match overwrites the one before, so the last in report order stays. With no such
    // report the string is empty and cannot equal "canceled".
    std::string result;
    for (const RecordedAnalytics::Report& report : app.analytics.ReportsNamed("video_ads_watch")) {
        for (const auto& [key, value] : report.parameters) {
            if (key == "result")
                result = TextOf(value);
        }
    }
    return result;
}

// False when the menu has not come back within the time limit.
bool MenuIsBack(App& app) {
    return app.RunUntil(
        [&app] {
            // The order matters: Find's result is dereferenced only once the scene index and
            // CanTap have both held, not while another scene is still up.
            return Scenes::CurrentIndex() == 0 && app.CanTap("Play Button") &&
                   app.Find("Play Button")->Require<Engine::Button>().IsEnabled();
        },
        5);
}

// The seed is set before the level starts, so each case plays the same random sequence every run:
// 3 for the revive, 4 for the bonus.
void PlayALevel(App& app, std::uint64_t seed) {
    Random::Seed(seed);
    ASSERT_NO_FATAL_FAILURE(PlayFromTheMenu(app));
    ASSERT_NO_FATAL_FAILURE(ConfirmTheTutorial(app));
}

// A fatal assertion returns only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
// to stop as well.
void TapWhenItCan(App& app, const std::string& path, float settleSeconds) {
    ASSERT_TRUE(app.RunUntil([&app, &path] { return app.CanTap(path); }, 5)) << path;
    app.Run(settleSeconds);
    app.Tap(path);
}

// Finds the cell by its boost instead of a path, since each cell's button carries the same name,
// and taps the middle of that button on the screen.
void TapBoostCell(App& app, BoostType type) {
    const auto& panel = Scenes::Root().Find("Boosts Panel")->Require<BoostsPanelManager>();
    for (const Ref<PreviewBoostForShop>& cell : panel.Cells()) {
        if (cell && cell->Boost()->BoostType() == type) {
            // The layout is brought up to date first, because the tap goes to coordinates and a
            // stale rectangle would send it elsewhere.
            Canvas::LayOutAll();
            app.TapAt(cell->Object().Find("Cell Button")->Require<RectTransform>().ScreenRect().Center());
            return;
        }
    }
    // Reached only when no cell matched, so a missing boost fails the test instead of going on
    // without a tap.
    throw std::runtime_error("no cell for " + NameOf(type));
}

// One journey cut into three steps, so that the test can take its looks between them. reach must
// stop short of asking for the ad, since the count of shows is taken after it.
struct CancelledCase {
    const char* name;
    const char* placement;
    // From the menu, by taps, to where the ad's button can be pressed.
    std::function<void(App&)> reach;
    // The tap that asks for the ad.
    std::function<void(App&)> askForTheAd;
    // The next tap, and what it should do.
    std::function<void(App&)> tapOn;
};

class CancelledAd : public testing::TestWithParam<CancelledCase> {};

TEST_P(CancelledAd, GivesNothingFreesTouchesAndLeavesTheScreenUsable) {
    Phone phone;
    AdsWithoutWaits(phone);
    phone.Launch([](App& app) {
        const CancelledCase& given = GetParam();
        // Long enough for the test to see touches blocked while the ad runs, and well inside the 3
        // allowed for their return.
        app.ads.showSeconds = 0.5f;
        ASSERT_NO_FATAL_FAILURE(AcceptConsentAndReachTheMenu(app));
        app.Run(1);
        ASSERT_NO_FATAL_FAILURE(given.reach(app));
        // The ad has to be loaded before the button is pressed, or the check that it shows at once
        // would fail for lack of an ad.
        ASSERT_TRUE(app.RunUntil([] { return AdvertisingManager::IsRewardedAdAvailable(); }, 5));
        app.Step(2);
        // Taken after reach, so coins won or a scene entered on the way are in both looks and only
        // the ad can make them differ.
        const std::string before = WhatThePlayerHas();
        // Counted from here because the journey may already have shown ads.
        const std::size_t shows = app.ads.shows.size();

        // Set only now, so that the cancellation is meant for the ad asked for next and not for
        // one on the way.
        app.ads.outcomes = {ScriptedAds::Outcome::Cancelled};
        ASSERT_NO_FATAL_FAILURE(given.askForTheAd(app));
        ASSERT_EQ(app.ads.shows.size(), shows + 1) << "the ad shows at once";
        EXPECT_EQ(app.ads.shows.back().first, AdFormat::Rewarded);
        EXPECT_TRUE(DeactivateTouchManager::IsBlocked()) << "while the ad runs";
        ASSERT_TRUE(app.RunUntil([] { return !DeactivateTouchManager::IsBlocked(); }, 3)) << "touches stay blocked";
        // A reward or a new block arriving late, after touches came back, would show in the checks
        // below.
        app.Run(0.5f);
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        EXPECT_EQ(WhatThePlayerHas(), before);
        const std::vector<AdRecord> ads = AdRecords(app);
        // Fatal, because stepping three back from the end of a shorter list would leave the
        // vector.
        ASSERT_GE(ads.size(), 3u);
        // Only the last three records belong to this ad; those from the launch and the journey
        // come before them.
        EXPECT_EQ(std::vector<AdRecord>(ads.end() - 3, ads.end()), WatchedAd("rewarded", given.placement));
        EXPECT_EQ(LastRewardedResult(app), "canceled");

        ASSERT_NO_FATAL_FAILURE(given.tapOn(app));
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
    });
}

// Every case starts from a fresh launch, so their order does not matter. The placement must match
// the name the game asks with, character for character.
const CancelledCase Cases[] = {
    {"Revive", "revive",
     [](App& app) {
         ASSERT_NO_FATAL_FAILURE(PlayALevel(app, 3));
         ASSERT_NO_FATAL_FAILURE(CrashIntoARival(app));
         ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Revive Offer/Revive"); }, 3));
         app.Run(0.4f);
     },
     [](App& app) { app.Tap("Revive Offer/Revive"); },
     [](App& app) {
         EXPECT_TRUE(app.IsVisible("Level Failed/Main")) << "the offer has closed into the failed screen";
         ASSERT_NO_FATAL_FAILURE(TapWhenItCan(app, "Level Failed/Collect", 1));
         EXPECT_TRUE(MenuIsBack(app));
     }},
    {"Bonus", "2x_bonus",
     [](App& app) {
         ASSERT_NO_FATAL_FAILURE(PlayALevel(app, 4));
         ASSERT_NO_FATAL_FAILURE(PlayUntilTheClockEnds(app, 35));
         ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Level Complete/Bonus"); }, 5));
         app.Run(1);
     },
     [](App& app) { app.Tap("Level Complete/Bonus"); },
     [](App& app) {
         // The cancelled ad has not used up the doubling: the button must become tappable again,
         // though the player then collects without it.
         ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Level Complete/Bonus"); }, 3)) << "offered again";
         app.Tap("Level Complete/Collect");
         EXPECT_TRUE(MenuIsBack(app));
     }},
    {"Boost", "boost_shop_immortal",
     [](App& app) {
         app.Tap("Boosts Button");
         app.Run(1.1f);
     },
     [](App& app) { TapBoostCell(app, BoostType::Immortal); },
     [](App& app) {
         app.Tap("Boosts Panel/Close");
         EXPECT_TRUE(MenuIsBack(app));
     }},
    {"BoostBeforeALevel", "boost_shop_ghostpower",
     [](App& app) {
         // Play opens the boosts first; the level loads only after the panel is declined with No
         // Thanks.
         app.Tap("Play Button");
         app.Run(1.1f);
     },
     [](App& app) { TapBoostCell(app, BoostType::GhostPower); },
     [](App& app) {
         app.Tap("Boosts Panel/No Thanks");
         ASSERT_TRUE(app.RunUntil([] { return Scenes::CurrentIndex() == GameSceneIndex; }, 3));
         // A boost given for the cancelled ad would still be set here, in the level that has just
         // begun.
         EXPECT_EQ(GameDataManager::CurrentBoost, nullptr);
     }},
    {"RandomCommonSkin", "random_common_skin_ads",
     [](App& app) {
         app.Tap("Skins Button");
         app.Run(0.6f);
     },
     [](App& app) { app.Tap("Skins Shop/Common Buttons/Random Ad"); },
     [](App& app) {
         app.Tap("Skins Shop/Back");
         EXPECT_TRUE(MenuIsBack(app));
     }},
    {"FreeCoins", "get_coins",
     [](App& app) {
         app.Tap("Skins Button");
         app.Run(0.6f);
         // The free coins are among the rare skins' buttons, one page to the right of where the
         // shop opens.
         app.Tap("Skins Shop/Right");
         app.Run(0.4f);
     },
     [](App& app) { app.Tap("Skins Shop/Rare Buttons/Free Coins"); },
     [](App& app) {
         app.Tap("Skins Shop/Back");
         EXPECT_TRUE(MenuIsBack(app));
     }},
    {"LeaderboardCoins", "coins_leaderboard",
     [](App& app) {
         app.Tap("Leaderboard Button");
         app.Run(0.5f);
         app.Tap("Leaderboard/Bonus");
         app.Run(1);
     },
     [](App& app) { app.Tap("Bonus Popup/Watch"); },
     [](App& app) {
         // Read before leaving, since the Back tap takes the leaderboard away.
         EXPECT_TRUE(app.CanTap("Leaderboard/Bonus")) << "the offer stays";
         app.Tap("Leaderboard/Back");
         EXPECT_TRUE(MenuIsBack(app));
     }},
    {"SkipChallenge", "skip_challenge",
     [](App& app) {
         app.Tap("Challenge Button");
         app.Run(1.5f);
     },
     [](App& app) { app.Tap("Skip Challenge"); },
     [](App& app) {
         app.Tap("Close");
         EXPECT_TRUE(MenuIsBack(app));
     }},
};

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(CancelledAdJourney, CancelledAd, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<CancelledCase>& info) { return info.param.name; });

} // namespace
} // namespace Zorvek::Tests
