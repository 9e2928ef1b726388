/*
 * Checks what the data store holds after a launch, how it repairs saves that do not fit the
 * content, and what it writes back. The usual pattern is to change or damage the save in one
 * launch and look at the result in the next on the same Phone. The store is static state filled
 * during the launch, so the checks on it run inside the launch body. Assets must be replaced or
 * removed before the launch that is to read them.
 */
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/LeaderBoardManager.h"
#include "game/Scripts/Game/Data/SaveKeys.h"
#include "tests/game/Scripts/Game/Data/GameData.h"

#include "engine/input/Input.h"

namespace Zorvek::Tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;

TEST(GameDataManager, AFirstLaunchStartsOnTheFirstIslandWithTheStartingSkinAndNoBoost) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        ASSERT_NE(GameDataManager::CurrentSkin, nullptr);
        EXPECT_EQ(GameDataManager::CurrentSkin->SkinType(), SkinType::Snake);
        EXPECT_EQ(std::ranges::count(GameDataManager::SkinsSettings, true, &SkinSettings::IsSelect), 1);
        EXPECT_TRUE(GameDataManager::CurrentSkin->IsSelect);
        // The starting skin is put in place without being saved as a choice of the player's.
        EXPECT_FALSE(SaveManager::Exists(SaveKeys::CurrentSkinType));
        EXPECT_EQ(GameDataManager::CurrentBoost, nullptr);
        EXPECT_EQ(GameDataManager::PlayerName, "Player");
        EXPECT_EQ(GameDataManager::LastOpenLocationIndex, 0);
        EXPECT_EQ(GameDataManager::CurrentLocationIndex, 0);
        EXPECT_THAT(GameDataManager::AvailableFruits, ElementsAre(FoodType::Apple, FoodType::Banana));
        // One score for each island, all at zero; code that indexes scores by island relies on the
        // equal sizes.
        EXPECT_EQ(GameDataManager::SnakeScores, std::vector<int>(GameDataManager::Locations.size(), 0));
        EXPECT_TRUE(GameDataManager::SnakeInventory.FoodsTypes.empty());
        // The earliest date stands for a reminder that has not been skipped yet.
        EXPECT_EQ(GameDataManager::LastSkipRateUsTime, EarliestDateTime);
        // Island skins belong to islands 3 and beyond, so none is opened at the first launch.
        EXPECT_FALSE(SkinOf(SkinType::Parrot).Unlocked);
        // The island points at the very object in the skin list, so unlocking the skin through
        // either is seen by both.
        EXPECT_EQ(GameDataManager::Locations[2].SkinSettings(), &SkinOf(SkinType::Parrot));
        EXPECT_FALSE(GameDataManager::AllRandomCommonSkinsUnlocked);
        EXPECT_TRUE(SaveManager::Exists(SaveKeys::AllRandomRareSkinsUnlocked));
    });
}

TEST(GameDataManager, TheLaunchOpensTheSkinsOfTheFirstTwoIslandsWhateverIslandIsOpen) {
    Phone phone;
    // Level indexes count from 0: Parrot's 1 is the second island and is opened, while Sphynx's 2
    // is the third and stays shut.
    phone.ReplaceResource("Skins Settings/Parrot.json", SkinJson("Parrot", "Rare", "LevelAndAdvertising", false, 1));
    phone.ReplaceResource("Skins Settings/Sphynx.json", SkinJson("Sphynx", "Rare", "LevelAndAdvertising", false, 2));
    phone.ReplaceResource("Skins Settings/Crocodile.json", SkinJson("Crocodile", "Common", "Random", true));
    phone.ReplaceResource("Skins Settings/Zebra.json", SkinJson("Zebra", "Common", "Random", true));
    phone.LaunchManagers([](App&) {
        EXPECT_TRUE(SkinOf(SkinType::Parrot).Unlocked);
        EXPECT_FALSE(SkinOf(SkinType::Sphynx).Unlocked);
        // Of the skins owned from the start, the last in the tuning's order is the one the player starts with.
        EXPECT_EQ(GameDataManager::CurrentSkin, &SkinOf(SkinType::Zebra));
        // Island 9 lies well past Sphynx's, so the next launch shows that progress alone does not
        // open the skin.
        SaveManager::Save(SaveKeys::LastOpenLocationIndex, 9);
    });
    phone.LaunchManagers([](App&) {
        EXPECT_EQ(GameDataManager::LastOpenLocationIndex, 9);
        EXPECT_FALSE(SkinOf(SkinType::Sphynx).Unlocked);
    });
}

TEST(GameDataManager, ASavedSkinThatIsGoneLeavesTheFirstSkinCurrentAndNoneSelected) {
    Phone phone;
    phone.LaunchManagers([](App&) { GameDataManager::ChangeSkin(SkinOf(SkinType::Kong)); });
    phone.RemoveResource("Skins Settings/Kong.json");
    phone.LaunchManagers([](App&) {
        // CurrentSkin falls back to the first in the list so that it is not null, but that skin is
        // not marked as selected.
        EXPECT_EQ(GameDataManager::CurrentSkin, &GameDataManager::SkinsSettings.front());
        EXPECT_EQ(std::ranges::count(GameDataManager::SkinsSettings, true, &SkinSettings::IsSelect), 0);
    });
}

TEST(GameDataManager, RivalNamesAreDealtInListOrderRoundAndRound) {
    Phone phone;
    phone.ReplaceResource("Names Settings.json", R"({"namesForSnake": ["Ada", "Bo", "Cy"]})");
    // Different seeds may begin the deal at different names, so the order must hold from wherever
    // it begins.
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        phone.seed = seed;
        phone.LaunchManagers([](App&) {
            // The leaderboard took five names at launch; the deal goes on from there.
            const std::vector<std::string> all = {"Ada", "Bo", "Cy"};
            // The first name dealt fixes the starting point. A name not on the list would give 3,
            // which the assertion stops before it is used for indexing.
            const auto start = std::ranges::find(all, GameDataManager::GetName()) - all.begin();
            ASSERT_LT(start, 3);
            // Starting at Bo, index 1, the next are (1 + 1) % 3 = 2, Cy, and then 0, Ada. Four
            // more names pass the end of the list from any start.
            for (int next = 1; next <= 4; ++next)
                EXPECT_EQ(GameDataManager::GetName(), all[static_cast<std::size_t>((start + next) % 3)]);
        });
    }
}

TEST(GameDataManager, AFoodThatTheTuningLacksIsLoggedAndFoundAsNothing) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        // Shows that the food is there at first, so the null below comes from the removal; it also
        // means that the erase has a valid element.
        EXPECT_EQ(GameDataManager::GetFoodSettingsByType(FoodType::Sushi)->FoodType(), FoodType::Sushi);
        auto& foods = GameDataManager::Foods;
        foods.erase(std::ranges::find(foods, FoodType::Sushi, &FoodSettings::FoodType));
        app.ExpectError("Error?");
        EXPECT_EQ(GameDataManager::GetFoodSettingsByType(FoodType::Sushi), nullptr);
        EXPECT_EQ(app.TimesLogged("Error?"), 1);
    });
}

TEST(GameDataManager, OnceRatedThePlayTimeAndTheSkipsNoLongerCount) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        GameDataManager::UpdateTotalGamePlayTime(90);
        GameDataManager::SkipRateUs();
        EXPECT_EQ(GameDataManager::LastSkipRateUsTime, app.device.now);
        GameDataManager::ActivateRateUs();
        // The clock moves on so that a second skip, if it counted, would leave a later time than
        // the first.
        app.Step(60);
        GameDataManager::UpdateTotalGamePlayTime(45);
        GameDataManager::SkipRateUs();
        GameDataManager::IncrementStartsCount();
    });
    phone.LaunchManagers([&phone](App&) {
        // Read after a relaunch, so these are the saved values. The 45 after rating is left out,
        // where counting it would give 135, and the skips stay at 1. Starts go on being counted.
        EXPECT_EQ(GameDataManager::TotalGamePlayTime, 90);
        EXPECT_EQ(GameDataManager::RateUsSkipCount, 1);
        EXPECT_LT(GameDataManager::LastSkipRateUsTime, phone.now);
        EXPECT_TRUE(GameDataManager::RateUsWasActivated);
        EXPECT_EQ(GameDataManager::StartsCount, 1);
    });
}

TEST(GameDataManager, TwoFingersCountOnlyWhileALevelIsPlayed) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        // Game comes twice so that both changes are covered: pausing must turn multi-touch off and
        // resuming must turn it on again.
        for (const GameState state :
             {GameState::Game, GameState::GamePause, GameState::Game, GameState::LevelComplete, GameState::Menu}) {
            GameStateManager::SetCurrentState(state);
            EXPECT_EQ(Input::IsMultiTouch(), state == GameState::Game) << NameOf(state);
        }
    });
}

TEST(GameDataManager, SavedProgressThatDoesNotFitTheIslandsIsRepairedOnceAndTheRestKept) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        SaveManager::Save(SaveKeys::LastOpenLocationIndex, 40);
        SaveManager::Save(SaveKeys::CurrentLocationIndex, -2);
        SaveManager::Save(SaveKeys::SnakeScores, std::vector<int>{5, 7});
        // This list should come back unchanged and unlogged, which shows that the repair leaves
        // alone what it has no need to touch.
        SaveManager::Save(SaveKeys::ProgressScores, std::vector<int>(20, 3));
        // Foods and counts must be of equal length. Here one count is missing and becomes 0, and
        // the 12 coins are kept; in the next inventory the two counts without a food are dropped.
        SaveManager::Save(SaveKeys::SnakeInventory, Inventory{{FoodType::Apple, FoodType::Banana}, {3}, 12});
        SaveManager::Save(SaveKeys::ProgressInventory, Inventory{{FoodType::Apple}, {1, 2, 3}, 0});
        SaveManager::Save(SaveKeys::AvailableFruits, std::vector<FoodType>{});
    });
    const auto expectRepaired = [](App&) {
        const std::size_t islands = GameDataManager::Locations.size();
        // 40 is brought down to the last island and -2 up to the first, so both can index the
        // islands.
        EXPECT_EQ(GameDataManager::LastOpenLocationIndex, static_cast<int>(islands) - 1);
        EXPECT_EQ(GameDataManager::CurrentLocationIndex, 0);
        ASSERT_EQ(GameDataManager::SnakeScores.size(), islands);
        // The two saved scores keep their places and the islands after them get 0.
        EXPECT_THAT(std::span(GameDataManager::SnakeScores).first(3), ElementsAre(5, 7, 0));
        EXPECT_EQ(GameDataManager::ProgressScores, std::vector<int>(20, 3));
        EXPECT_THAT(GameDataManager::SnakeInventory.FoodsCount, ElementsAre(3, 0));
        EXPECT_EQ(GameDataManager::SnakeInventory.CoinsCount, 12);
        EXPECT_THAT(GameDataManager::ProgressInventory.FoodsCount, ElementsAre(1));
        // An empty list is replaced with the first island's fruit, as on a first launch.
        EXPECT_THAT(GameDataManager::AvailableFruits, ElementsAre(FoodType::Apple, FoodType::Banana));
    };
    phone.LaunchManagers([&expectRepaired](App& app) {
        expectRepaired(app);
        // The space after the key keeps the search from matching a longer name that begins the
        // same way.
        for (const char* key : {SaveKeys::LastOpenLocationIndex, SaveKeys::CurrentLocationIndex, SaveKeys::SnakeScores,
                                SaveKeys::SnakeInventory, SaveKeys::ProgressInventory, SaveKeys::AvailableFruits})
            EXPECT_EQ(app.TimesLogged(std::string(key) + " "), 1) << key;
        EXPECT_EQ(app.TimesLogged(std::string(SaveKeys::ProgressScores) + " "), 0);
        // Banking and paying on the repaired state index nothing outside it.
        GameDataManager::CurrentLocationIndex = GameDataManager::LastOpenLocationIndex;
        // The result goes to the current island, which was just set to the last one: the index
        // that a list left too short would miss.
        GameDataManager::SaveLocationProgress(Result({{FoodType::Broccoli, 4}}, 9, 0));
        GameDataManager::UpdateProgress();
    });
    phone.LaunchManagers([](App& app) {
        // No line at all this time, so the repaired lists were saved at their new sizes, and the
        // banked progress fits them too.
        EXPECT_EQ(app.TimesLogged("SnakeScores"), 0);
        EXPECT_EQ(app.TimesLogged("Inventory"), 0);
        // The score of 9 has reached the last island and survived the relaunch.
        EXPECT_EQ(GameDataManager::SnakeScores.back(), 9);
    });
}

TEST(GameDataManager, ARivalBoardOfTheWrongSizeIsBroughtToFiveKeepingTheRivalsThatFit) {
    Phone phone;
    const std::vector<EnemyDataForLeaderBoard> few = {{"Ada", 20000}, {"Bo", 15000}, {"Cy", 100}};
    std::vector<EnemyDataForLeaderBoard> many;
    // Counts fall from 7000 to 1000, so the first five entries are also the five highest.
    for (int rival = 0; rival < 7; ++rival)
        many.push_back({"Rival " + std::to_string(rival), 1000 * (7 - rival)});
    // Too few, too many and none at all. The Phone is shared, as each round overwrites the board
    // that the round before left repaired.
    for (const auto& saved : {few, many, std::vector<EnemyDataForLeaderBoard>{}}) {
        phone.LaunchManagers([&saved](App&) { SaveManager::Save(SaveKeys::EnemyDataForLeaderBoards, saved); });
        phone.LaunchManagers([&saved](App& app) {
            const auto& rivals = LeaderBoardManager::EnemyDataForLeaderBoards;
            ASSERT_EQ(rivals.size(), 5u);
            // Looks for three names from the short board, five from the long one and none from the
            // empty one. They are sought anywhere in the list, so their order is left open.
            for (std::size_t kept = 0; kept < std::min<std::size_t>(saved.size(), 5); ++kept)
                EXPECT_THAT(rivals, Contains(Field(&EnemyDataForLeaderBoard::Name, saved[kept].Name)));
            EXPECT_EQ(app.TimesLogged("EnemyDataForLeaderBoards"), 1);
        });
        // A further launch without a log line shows that the board of five was saved.
        phone.LaunchManagers([](App& app) { EXPECT_EQ(app.TimesLogged("EnemyDataForLeaderBoards"), 0); });
    }
}

} // namespace
} // namespace Zorvek::Tests
