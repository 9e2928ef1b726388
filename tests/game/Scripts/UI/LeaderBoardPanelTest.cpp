/*
 * Drives the leaderboard panel through a simulated phone: taps open it, then the tests read its
 * labels, sprites and visibility as a player would see them. The first two tests turn ads off and
 * check the ranking, with the player below the top five and then among them. The last two check
 * the bonus, first with scripted ad outcomes and then with ads off. State lives in the running app
 * and in static managers for currency, fruit and touch blocking, so the order of steps within a
 * launch matters: amounts and names are set before the panel is opened and read.
 */
#include "game/Scripts/UI/Leaderboard/LeaderBoardPanel.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/LeaderBoardManager.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "game/Scripts/UI/Leaderboard/LeaderBoardPosition.h"
#include "tests/framework/consent/ConsentFlow.h"
#include "tests/support/Phone.h"

namespace Zorvek::Tests {
namespace {

using Outcome = ScriptedAds::Outcome;
using Brantel::Scripts::Systems::CurrencySystem::GameCurrencyManager;

// Looks the panel up afresh at each call instead of keeping a reference, and needs the Leaderboard
// object to be in the current scene.
LeaderBoardPanel& Panel() {
    return Scenes::Root().Find("Leaderboard")->Require<LeaderBoardPanel>();
}

struct Shown {
    std::string place, name, count;
    bool isPlayer = false;
};

// What each shown row reads, top first, with the player's mark.
std::vector<Shown> Rows(const App& app) {
    // A row that is not found is skipped, so the size of the result tells whether the sixth row
    // exists. Row numbers start at 1 and the vector at 0: "Row 3" is rows[2].
    std::vector<Shown> rows;
    for (int index = 1; index <= 6; ++index) {
        SceneObject* row = app.Find("Leaderboard/Row " + std::to_string(index));
        if (!row)
            continue;
        SceneObject& place = *row->Find("Place");
        // The place label sits either on Place itself or on its child Number, and both layouts are
        // read alike.
        const Label* number = place.Get<Label>() ? place.Get<Label>() : &place.Find("Number")->Require<Label>();
        const Label& name = row->Find("Name")->Require<Label>();
        // With markup on, a name holding a color tag would be styled and its tags swallowed
        // instead of shown.
        EXPECT_FALSE(name.style.markup) << "players choose their names";
        // The row's background sprite is what marks the player here, not the name, which could
        // match a rival's.
        const bool marked = row->Require<Image>().sprite == Sprite{"UI/Buttons/Blue"};
        rows.push_back({number->Text(), name.Text(), row->Find("Count")->Require<Label>().Text(), marked});
    }
    return rows;
}

void OpenLeaderboard(App& app) {
    app.Tap("Leaderboard Button");
    // Gives the panel half a second to open, so that callers can read it or tap in it straight
    // away.
    app.Run(0.5f);
    ASSERT_TRUE(app.CanTap("Leaderboard/Back"));
}

TEST(LeaderboardPanel, ThePlayerOutsideTheTopFiveIsLastWithTheirPlace) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        app.Run(1);
        // A name that looks like markup, set before opening so that the row is filled with it.
        GameDataManager::SetPlayerName("<color=#FF0000>Bo</color>");
        OpenLeaderboard(app);
        const std::vector<Shown> rows = Rows(app);
        ASSERT_EQ(rows.size(), 6u);
        const auto& rivals = LeaderBoardManager::EnemyDataForLeaderBoards;
        const char* counts[] = {"12139", "11989", "10886", "9865", "9823"};
        for (std::size_t index = 0; index < 5; ++index) {
            EXPECT_EQ(rows[index].place, std::to_string(index + 1));
            EXPECT_EQ(rows[index].name, rivals[index].Name);
            EXPECT_EQ(rows[index].count, counts[index]);
            EXPECT_FALSE(rows[index].isPlayer);
        }
        // The sixth row writes its place with a dot, unlike the plain "1" to "5" above it.
        EXPECT_EQ(rows[5].place, "679.");
        EXPECT_EQ(rows[5].name, "<color=#FF0000>Bo</color>") << "shown as typed";
        EXPECT_EQ(rows[5].count, "0");
        EXPECT_TRUE(rows[5].isPlayer);

        app.Tap("Leaderboard/Back");
        app.Step();
        EXPECT_FALSE(app.IsVisible("Leaderboard"));
        EXPECT_TRUE(app.CanTap("Play Button"));
    });
}

// With 11000 fruit the player falls between 11989 and 10886 and takes place 3. The rivals with
// 10886 and 9865 move down to 4 and 5, and the one with 9823 drops out, leaving five rows.
TEST(LeaderboardPanel, ThePlayerInTheTopFiveTakesTheirPlaceAmongTheRivals) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        app.Run(1);
        OpenLeaderboard(app);
        app.Tap("Leaderboard/Back");
        // Between the second and the third rival.
        LeaderBoardManager::AddFruitsCheat(11000);
        // Opened again after the count has changed, since the rows are read from this new opening.
        OpenLeaderboard(app);
        const std::vector<Shown> rows = Rows(app);
        ASSERT_EQ(rows.size(), 5u) << "the last row is the player's outside the top five";
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"1", "12139"}, {"2", "11989"}, {"3", "11000"}, {"4", "10886"}, {"5", "9865"}};
        for (std::size_t index = 0; index < expected.size(); ++index) {
            EXPECT_EQ(rows[index].place, expected[index].first);
            EXPECT_EQ(rows[index].count, expected[index].second);
            EXPECT_EQ(rows[index].isPlayer, index == 2) << index;
        }
        EXPECT_EQ(rows[2].name, GameDataManager::PlayerName);
        // The player's name is white and the rival's just below is not, so the color sets the two
        // apart as well as the sprite.
        EXPECT_EQ(app.Find("Leaderboard/Row 3/Name")->Require<Label>().color, Colors::White);
        EXPECT_NE(app.Find("Leaderboard/Row 4/Name")->Require<Label>().color, Colors::White);
    });
}

TEST(LeaderboardPanel, TheBonusPaysOnceForAWatchedAdAndAnUnwatchedOneLeavesTheOffer) {
    Phone phone;
    phone.Launch([](App& app) {
        app.consent.isConsentRegion = false;
        // Short enough for a shown ad to end well within the three-second waits below.
        app.ads.showSeconds = 0.5f;
        PassConsentAndLoadAds(app);
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Leaderboard Button"); }, 10));
        GameCurrencyManager::SetCurrencyAmount(35);
        OpenLeaderboard(app);
        EXPECT_EQ(app.Find("Leaderboard/Balance/Label")->Require<Label>().Text(), "35");
        ASSERT_TRUE(app.CanTap("Leaderboard/Bonus"));
        EXPECT_FALSE(app.IsVisible("Leaderboard/Bonus Inactive"));
        EXPECT_TRUE(app.IsVisible("Leaderboard/Bonus/Icon")) << "the play mark";

        // Neither a cancelled ad nor one that failed to display may pay, and the button must work
        // again after both.
        for (const Outcome outcome : {Outcome::Cancelled, Outcome::DisplayFailed}) {
            // Scripted before the tap, so that the coming show ends this way.
            app.ads.outcomes = {outcome};
            app.Tap("Leaderboard/Bonus");
            app.Run(1);
            ASSERT_TRUE(app.CanTap("Bonus Popup/Watch"));
            EXPECT_EQ(app.Find("Bonus Popup/Amount")->Require<Label>().Text(), "+200");
            app.Tap("Bonus Popup/Watch");
            EXPECT_FALSE(app.IsVisible("Bonus Popup"));
            // Touches are blocked while the ad decides; the extra half second after the block
            // lifts would let a wrongly granted payment show up in the balance.
            ASSERT_TRUE(app.RunUntil([] { return !DeactivateTouchManager::IsBlocked(); }, 3));
            app.Run(0.5f);
            EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 35);
            EXPECT_TRUE(app.CanTap("Leaderboard/Bonus")) << "the offer stays";
        }

        // No, thanks closes the popup and leaves the offer as it was.
        app.Tap("Leaderboard/Bonus");
        app.Run(1);
        app.Tap("Bonus Popup/No Thanks");
        EXPECT_FALSE(app.IsVisible("Bonus Popup"));
        // The two shows are those of the loop above, so declining started no ad.
        EXPECT_TRUE(app.ads.shows.size() == 2u);

        app.ads.outcomes = {Outcome::Watched};
        app.Tap("Leaderboard/Bonus");
        app.Run(1);
        app.Tap("Bonus Popup/Watch");
        // 35 plus the 200 offered. The stored balance is already full here, while the label still
        // has to catch up.
        ASSERT_TRUE(app.RunUntil([] { return GameCurrencyManager::CurrencyAmount() == 235; }, 3));
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        // A few frames in, the coins are still flying and the label lies strictly between 35 and
        // 235; a much longer run would miss this middle state.
        app.Step(3);
        EXPECT_EQ(app.Find("Leaderboard/Flying Coins")->Children().size(),
                  static_cast<std::size_t>(LeaderBoardPanel::FlyingCoins));
        const int counted = std::stoi(app.Find("Leaderboard/Balance/Label")->Require<Label>().Text());
        EXPECT_GT(counted, 35);
        EXPECT_LT(counted, 235) << "the balance counts up";
        // Long enough for the count to finish and the flying coins to be removed.
        app.Run(1.2f);
        EXPECT_EQ(app.Find("Leaderboard/Balance/Label")->Require<Label>().Text(), "235");
        EXPECT_TRUE(app.Find("Leaderboard/Flying Coins")->Children().empty());
        EXPECT_TRUE(Panel().BonusIsUsed());
        EXPECT_FALSE(app.IsVisible("Leaderboard/Bonus"));
        EXPECT_TRUE(app.IsVisible("Leaderboard/Bonus Inactive")) << "once a menu";

        // Reopened in the same menu, the bonus stays paid.
        app.Tap("Leaderboard/Back");
        OpenLeaderboard(app);
        EXPECT_TRUE(app.IsVisible("Leaderboard/Bonus Inactive"));
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 235);
    });
}

// With ads off the inactive button stands in for the bonus, and tapping it must neither open the
// popup nor leave touches blocked.
TEST(LeaderboardPanel, WithoutAReadyAdTheBonusLooksUnavailable) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        app.Run(1);
        OpenLeaderboard(app);
        EXPECT_FALSE(app.IsVisible("Leaderboard/Bonus"));
        EXPECT_TRUE(app.IsVisible("Leaderboard/Bonus Inactive"));
        app.Tap("Leaderboard/Bonus Inactive");
        app.Run(0.5f);
        EXPECT_FALSE(app.IsVisible("Bonus Popup"));
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
    });
}

} // namespace
} // namespace Zorvek::Tests
