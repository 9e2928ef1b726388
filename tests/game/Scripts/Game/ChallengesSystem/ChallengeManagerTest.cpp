/*
 * Checks how challenges get their targets, gain progress, are claimed and are followed by the next
 * one. Most tests replace the phone's challenge settings with JSON built here, so that they know
 * which challenge is current and what it asks for. Progress arrives through Advance, or through
 * game actions that reach the current challenge if its kind matches. A claim pays the reward and
 * makes the challenge inactive until ChooseNextChallenge draws another. Saved values pass between
 * launches on the same Phone, and independent cases each get a Phone of their own.
 */
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"

#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/SaveKeys.h"
#include "tests/game/Scripts/Game/Data/GameData.h"

#include <set>

namespace Zorvek::Tests {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAre;

// Makes the settings of one challenge. The target is drawn between from and to, so passing the
// same number twice fixes the draw.
std::string ChallengeJson(std::string_view type, int from, int to, std::string_view food = "") {
    // In a format string the doubled brace stands for a single one. The object is left open here
    // so that foodType can still be added, and the return closes it.
    std::string json = fmt::format(R"({{"challengeType": "{}", "description": "Do it", "actionsAmountFrom": {},
        "actionsAmountTo": {}, "rewardCoins": 150, "previewIcon": "UI/Challenges/{}")",
                                   type, from, to, type);
    if (!food.empty())
        json += fmt::format(R"(, "foodType": "{}")", food);
    return json + "}";
}

// The phone's challenges are these alone, in this order.
void UseChallenges(Phone& phone, const std::vector<std::string>& challenges) {
    // The removal has to come first, or it would take the new files away as well.
    phone.RemoveResource("Challenges Settings");
    // Two digits keep the order of the names the same as that of the list, with C02 before C10.
    // The name is also part of the save keys, as in ChallengeStateC00.
    for (std::size_t index = 0; index < challenges.size(); ++index)
        phone.ReplaceResource(fmt::format("Challenges Settings/C{:02}.json", index), challenges[index]);
}

// Dereferences without a check, so it is only for use inside a launch that has challenges. Call it
// again after ChooseNextChallenge, because another challenge may then be current.
Challenge& Current() {
    return *ChallengeManager::CurrentChallenge();
}

// The steps differ by kind. PlayTime goes by 120, so 359 gives 2 * 120 = 240 and 119 gives 0. Any
// fruit at 250 gives 200, coins at 57 give 50, and a count such as 7 enemies is kept as it is.
TEST(Challenge, TargetsAreRoundedDownToTheStepOfTheirKind) {
    struct Case {
        std::string type;
        int drawn;
        int target;
    };
    const std::vector<Case> cases = {
        {"CollectCoins", 57, 50},        {"GoThroughYourself", 19, 10}, {"CollectAnyFruit", 250, 200},
        {"CollectSpecificFruit", 99, 0}, {"PlayTime", 359, 240},        {"PlayTime", 119, 0},
        {"KillEnemies", 7, 7},           {"UnlockEpicSkin", 1, 1},      {"BecomeLeader", 3, 3},
    };
    std::vector<std::string> challenges;
    // Both ends of the range are the drawn value, so the target shows the rounding alone and no
    // chance.
    for (const Case& check : cases)
        challenges.push_back(ChallengeJson(check.type, check.drawn, check.drawn, "Apple"));
    Phone phone;
    UseChallenges(phone, challenges);
    phone.LaunchManagers([&cases](App&) {
        // The challenges are matched to the cases by index below, so the counts have to agree
        // first.
        ASSERT_EQ(ChallengeManager::challenges.size(), cases.size());
        for (std::size_t index = 0; index < cases.size(); ++index) {
            Challenge& challenge = *ChallengeManager::challenges[index];
            challenge.Initialize();
            EXPECT_EQ(challenge.ActionAmount(), cases[index].target) << cases[index].type;
        }
    });
}

TEST(Challenge, APlayTimeRangeOf100To300GivesTargetsOf0Or120Or240AndATargetOf0CompletesAtOnce) {
    Phone phone;
    UseChallenges(phone, {ChallengeJson("PlayTime", 100, 300)});
    phone.LaunchManagers([](App&) {
        std::set<int> targets;
        // Draws of 100 to 119 round to 0, 120 to 239 to 120, and 240 to 300 to 240. The first
        // group is the smallest, about a tenth of an even draw, so 200 tries all but rule out
        // missing it.
        for (int draw = 0; draw < 200; ++draw) {
            Current().Reset();
            targets.insert(Current().ActionAmount());
        }
        EXPECT_THAT(targets, ElementsAre(0, 120, 240));
        // Draws again until the target is 0. The loop gives up after 200 tries, and the assertion
        // after it reports that.
        for (int draw = 0; draw < 200 && Current().ActionAmount() != 0; ++draw)
            Current().Reset();
        ASSERT_EQ(Current().ActionAmount(), 0);
        // The progress is held to the target, here 0, so the 5 is cut to nothing and the challenge
        // still completes.
        Current().Advance(5);
        EXPECT_EQ(Current().CurrentState(), ChallengeState::Completed);
        EXPECT_EQ(Current().CurrentActionsAmount(), 0);
    });
}

TEST(Challenge, ProgressIsHeldToTheTargetAndACompletedChallengeNoLongerMovesOrSaves) {
    Phone phone;
    UseChallenges(phone, {ChallengeJson("KillEnemies", 5, 5)});
    phone.LaunchManagers([](App&) {
        // Progress does not go below 0 either.
        Current().Advance(-3);
        EXPECT_EQ(Current().CurrentActionsAmount(), 0);
        Current().Advance(3);
        EXPECT_EQ(SaveManager::Load("ChallengeActionsAmountC00", -1), 3);
        EXPECT_EQ(Current().CurrentState(), ChallengeState::Uncompleted);
        // 3 + 40 would be 43, which is held to the target of 5.
        Current().Advance(40);
        EXPECT_EQ(Current().CurrentActionsAmount(), 5);
        EXPECT_EQ(Current().CurrentState(), ChallengeState::Completed);
        EXPECT_EQ(SaveManager::Load("ChallengeStateC00", ChallengeState::Uncompleted), ChallengeState::Completed);

        // Puts a foreign value into the save. If the completed challenge still saved its progress,
        // the 99 would be overwritten.
        SaveManager::Save("ChallengeActionsAmountC00", 99);
        Current().Advance(-5);
        EXPECT_EQ(Current().CurrentActionsAmount(), 5);
        EXPECT_EQ(SaveManager::Load("ChallengeActionsAmountC00", -1), 99);
    });
}

TEST(ChallengeManager, BankedLevelsAndUnlockedSkinsAdvanceTheChallengeOfTheirKind) {
    struct Case {
        std::string challenge;
        std::function<void()> act;
        int progress;
    };
    // Two kinds of fruit in three entries, 120 + 70 + 30 = 220 pieces, with a score of 4 and 60
    // coins.
    const LocationProgress level =
        Result({{FoodType::Apple, 120}, {FoodType::Banana, 70}, {FoodType::Apple, 30}}, 4, 60);
    // The targets are higher than anything an action gives, so the progress is never cut and shows
    // the full credit.
    const std::vector<Case> cases = {
        {ChallengeJson("CollectAnyFruit", 900, 900), [&level] { GameDataManager::SaveLocationProgress(level); }, 220},
        // Only the first entry of the fruit counts.
        {ChallengeJson("CollectSpecificFruit", 900, 900, "Apple"),
         [&level] { GameDataManager::SaveLocationProgress(level); }, 120},
        {ChallengeJson("CollectSpecificFruit", 900, 900, "Cherry"),
         [&level] { GameDataManager::SaveLocationProgress(level); }, 0},
        {ChallengeJson("CollectCoins", 900, 900), [&level] { GameDataManager::SaveLocationProgress(level); }, 60},
        {ChallengeJson("CollectCoins", 900, 900),
         [&level] {
             // Has to come before the save: with the bonus level active, the same 60 coins earn
             // the challenge nothing.
             GameDataManager::BonusLevelSettings.Activate();
             GameDataManager::SaveLocationProgress(level);
         },
         0},
        {ChallengeJson("UnlockCommonSkin", 3, 3),
         [] {
             // Three skins are unlocked but the progress is 1, because only Crocodile is common.
             SkinOf(SkinType::Crocodile).UnlockSkin();
             SkinOf(SkinType::Dragon).UnlockSkin();
             SkinOf(SkinType::Creeper).UnlockSkin();
         },
         1},
        {ChallengeJson("UnlockRareSkin", 3, 3), [] { SkinOf(SkinType::Leopard).UnlockSkin(); }, 1},
        {ChallengeJson("KillEnemies", 9, 9), [] { ChallengeManager::Credit(ChallengeType::KillEnemies, 4); }, 4},
        {ChallengeJson("KillEnemies", 9, 9), [] { ChallengeManager::Credit(ChallengeType::PlayTime, 4); }, 0},
    };
    // A new phone for each case, so no progress or unlocked skin is carried into the next.
    for (const Case& check : cases) {
        Phone phone;
        UseChallenges(phone, {check.challenge});
        phone.LaunchManagers([&check](App&) {
            check.act();
            EXPECT_EQ(Current().CurrentActionsAmount(), check.progress) << check.challenge;
        });
    }
}

TEST(ChallengeManager, TheDrawCountsLockedSkinsAndAvailableFruitAndLeavesOutTheCurrentChallenge) {
    Phone phone;
    UseChallenges(phone,
                  {ChallengeJson("KillEnemies", 5, 5), ChallengeJson("UnlockCommonSkin", 1, 1),
                   ChallengeJson("UnlockRareSkin", 1, 1), ChallengeJson("CollectSpecificFruit", 100, 100, "Apple"),
                   ChallengeJson("CollectSpecificFruit", 100, 100, "Sushi")});
    phone.LaunchManagers([](App&) {
        // Five common skins are locked; Apple is listed twice once the second island is open.
        GameDataManager::AvailableFruits = {FoodType::Apple, FoodType::Banana, FoodType::Apple};
        // With no rare skin left to unlock, the challenge at index 2 gets no place in the draw.
        for (SkinSettings& skin : GameDataManager::SkinsSettings) {
            if (skin.SkinRarityType() == SkinRarityType::Rare)
                skin.Unlocked = true;
        }
        SkinOf(SkinType::Crocodile).Unlocked = true;
        SkinOf(SkinType::Korgy).Unlocked = true;
        ChallengeManager::UpdateAvailableChallenges();
        // An index is listed once for each thing left to do, which weights the draw. KillEnemies
        // is there once, three locked common skins give 1 three times, and the two Apple entries
        // give 3 twice. Sushi is not available, so 4 is absent.
        EXPECT_THAT(ChallengeManager::availableChallengesIndexes, ElementsAre(0, 1, 1, 1, 3, 3));

        std::set<int> drawn;
        for (int draw = 0; draw < 60; ++draw) {
            const int before = ChallengeManager::currentChallengeIndex;
            ChallengeManager::ChooseNextChallenge();
            // The list above still holds the current index, so it is the draw that leaves it out.
            EXPECT_NE(ChallengeManager::currentChallengeIndex, before);
            drawn.insert(ChallengeManager::currentChallengeIndex);
        }
        EXPECT_THAT(drawn, UnorderedElementsAre(0, 1, 3));
    });
}

TEST(ChallengeManager, WithNoOtherChallengeToDrawTheCurrentOneComesAgainAfresh) {
    const std::vector<std::vector<std::string>> contents = {
        {ChallengeJson("KillEnemies", 2, 9)},
        // The only other challenge has nothing left to do.
        {ChallengeJson("KillEnemies", 2, 9), ChallengeJson("CollectSpecificFruit", 100, 100, "Sushi")},
    };
    for (const std::vector<std::string>& challenges : contents) {
        Phone phone;
        UseChallenges(phone, challenges);
        phone.LaunchManagers([](App&) {
            // More than the highest target of 9, so the challenge completes whatever was drawn.
            Current().Advance(100);
            Current().Claim();
            EXPECT_FALSE(ChallengeManager::ChallengeIsActive());
            ChallengeManager::ChooseNextChallenge();
            EXPECT_EQ(ChallengeManager::currentChallengeIndex, 0);
            EXPECT_TRUE(ChallengeManager::ChallengeIsActive());
            EXPECT_EQ(Current().CurrentState(), ChallengeState::Uncompleted);
            EXPECT_EQ(Current().CurrentActionsAmount(), 0);
            // The fresh copy still starts the wait when it is claimed.
            Current().Claim();
            EXPECT_FALSE(ChallengeManager::ChallengeIsActive());
        });
    }
}

TEST(ChallengeManager, ASavedIndexOutsideTheChallengesStartsFromTheFirstWithOneLogLine) {
    // Values below the range, beyond it and inside it. Which of them fit is worked out from the
    // number of challenges and not written into the test.
    for (const int saved : {-1, 14, 99, 3}) {
        Phone phone;
        phone.LaunchManagers([saved](App&) { SaveManager::Save(SaveKeys::CurrentChallengeIndex, saved); });
        phone.LaunchManagers([saved](App& app) {
            const bool fits = saved >= 0 && saved < static_cast<int>(ChallengeManager::challenges.size());
            EXPECT_EQ(ChallengeManager::currentChallengeIndex, fits ? saved : 0) << saved;
            EXPECT_EQ(app.TimesLogged("CurrentChallengeIndex was"), fits ? 0 : 1) << saved;
        });
        // The corrected index was saved by the launch before, so a further start has nothing to
        // report.
        phone.LaunchManagers([](App& app) { EXPECT_EQ(app.TimesLogged("CurrentChallengeIndex was"), 0); });
    }
}

TEST(ChallengeManager, AClaimPaysOnceAndTheWaitEndsAtTheMidnightAfterTheClaimDay) {
    struct Case {
        int hour;
        int minute;
        int timer;
    };
    // The timer is the number of seconds to midnight: one minute is 60, a day less one minute is
    // 86400 - 60 = 86340, and from noon it is 43200.
    for (const Case& check : {Case{23, 59, 60}, Case{0, 1, 86340}, Case{12, 0, 43200}}) {
        Phone phone;
        phone.now = MakeDateTime(2027, 3, 14, check.hour, check.minute);
        phone.LaunchManagers([&check](App&) {
            Current().Advance(100000);
            ASSERT_EQ(Current().CurrentState(), ChallengeState::Completed);
            Current().Claim();
            // The second claim must pay nothing: the amount below is a single reward.
            Current().Claim();
            EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), static_cast<float>(Current().RewardCoins()));
            EXPECT_FALSE(ChallengeManager::ChallengeIsActive());
            ChallengeManager::CheckTimer();
            EXPECT_EQ(ChallengeManager::TimerForNextChallenge(), check.timer);
        });
    }
}

TEST(ChallengeManager, TheWaitCanBeSkippedOnceACalendarDay) {
    Phone phone;
    phone.now = MakeDateTime(2027, 3, 14, 8, 0);
    phone.LaunchManagers([](App&) {
        EXPECT_TRUE(ChallengeManager::CheckIfCanSkipTimer());
        // A claim starts the wait even when the challenge is not completed, so no Advance is
        // needed.
        Current().Claim();
        ChallengeManager::SkipTimer();
        ChallengeManager::ChooseNextChallenge();
        EXPECT_TRUE(ChallengeManager::ChallengeIsActive());
        EXPECT_FALSE(ChallengeManager::CheckIfCanSkipTimer());
    });
    // Almost 16 hours after the skip but still the same date, so it is refused.
    phone.now = MakeDateTime(2027, 3, 14, 23, 59);
    phone.LaunchManagers([](App&) { EXPECT_FALSE(ChallengeManager::CheckIfCanSkipTimer()); });
    // Only two minutes later the date has changed and a skip is allowed, though 24 hours have not
    // passed since the last.
    phone.now = MakeDateTime(2027, 3, 15, 0, 1);
    phone.LaunchManagers([](App&) { EXPECT_TRUE(ChallengeManager::CheckIfCanSkipTimer()); });
}

} // namespace
} // namespace Zorvek::Tests
