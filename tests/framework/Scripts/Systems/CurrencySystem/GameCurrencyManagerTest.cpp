/*
 * Checks the currency balance: how a change is applied and announced, how it survives restarts,
 * and how amounts are turned into text. Tests set the balance through the manager and then compare
 * the balance, the session amount and the recorded notices. Persistence is tested by launching
 * several times on one phone, in some cases after killing the app, and by reading or writing the
 * saved key directly. Resources are replaced or removed between launches, before the managers that
 * use them start.
 */
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"

#include "framework/Scripts/Systems/SaveSystem/BrantelSaveKeys.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "tests/support/Phone.h"

namespace Brantel::Scripts::Systems::CurrencySystem {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using Zorvek::Tests::App;
using Zorvek::Tests::Phone;

// Kept outside the tests so that the listener, which captures nothing, can reach it.
std::vector<std::pair<float, float>> notices;

// Clears what an earlier case left behind before it starts listening. Call it after the starting
// balance is set, or that change will be recorded too.
void Listen() {
    notices.clear();
    GameCurrencyManager::OnGameCurrencyChange.Add(
        [](float amount, float delta) { notices.emplace_back(amount, delta); });
}

// One row of the table: the multiplier and requested balance go in, and the balance and change
// that should result come out. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct Change {
    const char* name;
    float multiplier;
    float target;
    float balance;
    float delta;
};

class CurrencyChange : public testing::TestWithParam<Change> {};

TEST_P(CurrencyChange, FromAHundred) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        // The starting balance is set while the multiplier is still 1, so it is exactly 100. It
        // counts towards the session as well, which is why the session amount is compared as a
        // difference.
        GameCurrencyManager::SetCurrencyAmount(100);
        const float sessionBefore = GameCurrencyManager::SessionCurrencyAmount();
        GameCurrencyManager::SetCurrencyMultiplier(GetParam().multiplier);
        Listen();

        GameCurrencyManager::SetCurrencyAmount(GetParam().target);

        EXPECT_FLOAT_EQ(GameCurrencyManager::CurrencyAmount(), GetParam().balance);
        EXPECT_FLOAT_EQ(GameCurrencyManager::SessionCurrencyAmount() - sessionBefore, GetParam().delta);
        // One call gives exactly one notice, carrying the new balance and the change that was
        // really made.
        EXPECT_THAT(notices, ElementsAre(Pair(GetParam().balance, GetParam().delta)));
    });
}

// The multiplier applies to the gain, not to the target: from 100 to 250 is 150, doubled to 300,
// which makes 400. Going down to 40 is a plain -60. At the limits the change is what was actually
// applied, so asking for -50 empties the balance and reports -100, not -150.
INSTANTIATE_TEST_SUITE_P(Table, CurrencyChange,
                         testing::Values(Change{"Gain", 1, 250, 250, 150}, Change{"GainMultiplied", 2, 250, 400, 300},
                                         Change{"SpendingIsNotMultiplied", 2, 40, 40, -60},
                                         Change{"OverspendingEmpties", 1, -50, 0, -100},
                                         Change{"NoChangeIsStillAnnounced", 1, 100, 100, 0},
                                         Change{"GainsStopAtTheMost", 2, 1.5e9f, GameCurrencyManager::MostCoins,
                                                GameCurrencyManager::MostCoins - 100}),
                         [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST(GameCurrencyManager, ARestartAfterAKillSeesEveryChange) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 0);
        EXPECT_EQ(GameCurrencyManager::CurrencyMultiplier(), 1);
        GameCurrencyManager::SetCurrencyAmount(120);
        // One frame passes before the kill, and the change has to be stored by then, since a
        // killed app gets no orderly shutdown.
        app.Step();
        app.Kill();
    });
    phone.LaunchManagers([](App& app) {
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 120);
        // The session amount starts again at zero with each launch; the restored balance does not
        // count as earned.
        EXPECT_EQ(GameCurrencyManager::SessionCurrencyAmount(), 0);
        // A purchase: what was bought is saved by its owner in the same frame as the price.
        GameCurrencyManager::SetCurrencyAmount(GameCurrencyManager::CurrencyAmount() - 90);
        // Saved before the frame ends, so the next launch must find both the lower balance, 120 -
        // 90 = 30, and the purchase.
        SaveManager::Save("UnlockedPanda", true);
        app.Step();
        app.Kill();
    });
    phone.LaunchManagers([](App&) {
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 30);
        EXPECT_TRUE(SaveManager::Load("UnlockedPanda", false));
    });
}

// A balance beyond what the screens can count, or below nothing, as only a damaged save holds it.
TEST(GameCurrencyManager, ASavedBalanceOutsideItsRangeIsBroughtIntoItOnceAndSaved) {
    for (const auto& [saved, kept] : {std::pair{5e9f, GameCurrencyManager::MostCoins}, std::pair{-40.0f, 0.0f}}) {
        Phone phone;
        // Written straight to the save, because the manager's own setter would bring the value
        // into range first.
        phone.LaunchManagers([saved](App&) { SaveManager::Save(BrantelSaveKeys::CurrencyAmount, saved); });
        phone.LaunchManagers([kept](App& app) {
            EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), kept);
            EXPECT_EQ(app.TimesLogged(BrantelSaveKeys::CurrencyAmount), 1);
            // The fallback of 1 matches neither expected value, so the corrected balance must
            // really have been written back.
            EXPECT_EQ(SaveManager::Load(BrantelSaveKeys::CurrencyAmount, 1.0f), kept);
        });
    }
}

TEST(GameCurrencyManager, GoingOfflineSavesTheBalanceAsWell) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        app.Step();
        GameCurrencyManager::SetCurrencyAmount(75);
        // Removes what has been saved so far. The 75 found afterwards can then come only from the
        // save made on going to the background.
        SaveManager::Delete(BrantelSaveKeys::CurrencyAmount);
        app.GoToBackground();
        EXPECT_EQ(SaveManager::Load(BrantelSaveKeys::CurrencyAmount, 0.0f), 75);
    });
}

struct Display {
    float number;
    const char* text;
};

TEST(GameCurrencyManager, ShortensLargeAmountsByTheUnitsOfItsSettings) {
    Phone phone;
    phone.ReplaceResource("Game Currency System/Settings.json", R"({"currencyDisplaySettings": [
        {"suffix": "K", "amount": 1000}, {"suffix": "M", "amount": 1000000}]})");
    phone.LaunchManagers([](App&) {
        // With a unit, one decimal is kept and the rest is cut off: 1550 / 1000 = 1.55 gives
        // "1.5K", and 1999 gives "1.9K". Without one, 2.5 is rounded to "3", while below 1 a
        // decimal is shown, so 0.5 stays "0.5" and 0.05 becomes "0".
        for (const Display& display : {Display{999, "999"}, Display{1550, "1.5K"}, Display{1999, "1.9K"},
                                       Display{0.5f, "0.5"}, Display{0.05f, "0"}, Display{2.5f, "3"},
                                       Display{2500000, "2.5M"}, Display{1000, "1.0K"}, Display{0, "0"}}) {
            EXPECT_EQ(GameCurrencyManager::GetDisplayString(display.number), display.text) << display.number;
            // Returns the text made by the call before it, not the balance, which is still zero
            // here. The order of these two checks therefore matters.
            EXPECT_EQ(GameCurrencyManager::DisplayString(), display.text);
        }
    });
}

TEST(GameCurrencyManager, WithoutItsSettingsItSaysSoShowsPlainNumbersAndKeepsTheBalance) {
    Phone phone;
    // This launch still has its settings and leaves a saved balance for the next one to find.
    phone.LaunchManagers([](App&) { GameCurrencyManager::SetCurrencyAmount(42); });
    phone.RemoveResource("Game Currency System");
    phone.LaunchManagers([](App& app) {
        EXPECT_EQ(app.TimesLogged("\"Game Currency System/Settings\" is missing"), 1);
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 42);
        // Without units no suffix is added, where the settings of the test above would give
        // "1.5K".
        EXPECT_EQ(GameCurrencyManager::GetDisplayString(1550), "1550");
    });
}

} // namespace
} // namespace Brantel::Scripts::Systems::CurrencySystem
