/*
 * Checks what a skin remembers: whether it is owned, offered in the shop, selected, and how far
 * its unlocking has come. Most tests change skins in one launch and read them in a second launch
 * of the same Phone, which shows that the change reached the store and not just memory. The tests
 * reach a skin by its type through SkinOf, and listen to the game's actions to count what it
 * announces.
 */
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/ProgressCredits.h"
#include "game/Scripts/Game/Data/SaveKeys.h"
#include "tests/game/Scripts/Game/Data/GameData.h"

namespace Zorvek::Tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SkinSettings, ASkinOwnedFromTheStartKeepsNothingInTheStore) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        const SkinSettings& snake = SkinOf(SkinType::Snake);
        EXPECT_TRUE(snake.Unlocked);
        EXPECT_FALSE(snake.AvailableForShop);
        // The store keys are a fixed prefix followed by the type's name, so renaming a type would
        // lose its saved state.
        EXPECT_FALSE(SaveManager::Exists("UnlockedSnake"));
        EXPECT_FALSE(SaveManager::Exists("AvailableForShopSnake"));
    });
}

TEST(SkinSettings, AnEventPrizeOfferedInTheShopStaysOfferedAfterARestart) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        SkinSettings& prize = SkinOf(SkinType::Creeper);
        EXPECT_FALSE(prize.AvailableForShop);
        int shopResets = 0;
        ResetShopAction.Add([&shopResets] { ++shopResets; });
        prize.MakeAvailableForShop();
        // Offering the prize tells the shop exactly once to rebuild itself.
        EXPECT_EQ(shopResets, 1);
    });
    phone.LaunchManagers([](App&) { EXPECT_TRUE(SkinOf(SkinType::Creeper).AvailableForShop); });
}

TEST(SkinSettings, AnUnlockIsSavedAndCreditedToTheChallengeOfItsRarityButNeverForAnEventSkin) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        std::vector<SkinRarityType> credited;
        ProgressCredits::SkinUnlocked.Add([&credited](SkinRarityType rarity) { credited.push_back(rarity); });
        for (const SkinType type : {SkinType::Korgy, SkinType::Rhino, SkinType::Kong, SkinType::PinkPanther})
            SkinOf(type).UnlockSkin();
        // Four skins were unlocked but three credits arrive: PinkPanther, the event skin, adds
        // none. It is still saved, as the next launch shows.
        EXPECT_THAT(credited, ElementsAre(SkinRarityType::Common, SkinRarityType::Rare, SkinRarityType::Epic));
        // Unlocking an owned skin counts again.
        SkinOf(SkinType::Korgy).UnlockSkin();
        EXPECT_EQ(credited.size(), 4u);
    });
    phone.LaunchManagers([](App&) {
        for (const SkinType type : {SkinType::Korgy, SkinType::Rhino, SkinType::Kong, SkinType::PinkPanther})
            EXPECT_TRUE(SkinOf(type).Unlocked) << NameOf(type);
        EXPECT_FALSE(SkinOf(SkinType::Panda).Unlocked);
    });
}

TEST(SkinSettings, WatchedAdsCountUpToTheSkinsNeedAndIslandProgressOnlyRisesOnRareSkins) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        SkinSettings& dragon = SkinOf(SkinType::Dragon);
        // Two ads more than needed are watched, to show that the count stops at the need.
        for (int ad = 0; ad < dragon.AvdCountForUnlock() + 2; ++ad)
            dragon.UnlockAdv();
        EXPECT_EQ(dragon.AdvCountUnlocked, dragon.AvdCountForUnlock());

        SkinSettings& parrot = SkinOf(SkinType::Parrot);
        parrot.SetProgress(30);
        // A lower value is ignored, so a worse run on the island cannot take progress away: 30
        // stays 30 after 12.
        parrot.SetProgress(12);
        EXPECT_EQ(parrot.UnlockProgress, 30);

        app.ExpectError("Error?");
        // Dragon takes no island progress. The call is refused with one logged error, the value
        // stays 0 and no key is written.
        dragon.SetProgress(40);
        EXPECT_EQ(dragon.UnlockProgress, 0);
        EXPECT_EQ(app.TimesLogged("Error?"), 1);
        EXPECT_FALSE(SaveManager::Exists("UnlockProgressDragon"));
        parrot.UnlockLevel();
    });
    phone.LaunchManagers([](App&) {
        EXPECT_EQ(SkinOf(SkinType::Dragon).AdvCountUnlocked, SkinOf(SkinType::Dragon).AvdCountForUnlock());
        EXPECT_EQ(SkinOf(SkinType::Parrot).UnlockProgress, 30);
        EXPECT_TRUE(SkinOf(SkinType::Parrot).LevelUnlocked);
    });
}

TEST(SkinSettings, TheShopFlagsCountCommonSkinsOfAnyRuleButOnlyRandomRareOnes) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        for (const SkinType type : {SkinType::Crocodile, SkinType::Korgy, SkinType::Panda, SkinType::Platypus})
            SkinOf(type).UnlockSkin();
        for (const SkinType type : {SkinType::Rhino, SkinType::Leopard, SkinType::Llama})
            SkinOf(type).UnlockSkin();
        // The flags are computed when this is called, not when they are read. Zebra is still
        // locked, so the flag for common skins stays false.
        GameDataManager::CheckSkinsUnlocked();
        EXPECT_FALSE(GameDataManager::AllRandomCommonSkinsUnlocked);
        // The island skins, which are Rare too, are still locked.
        EXPECT_FALSE(SkinOf(SkinType::Parrot).Unlocked);
        EXPECT_TRUE(GameDataManager::AllRandomRareSkinsUnlocked);
        // CheckSkinsUnlocked is not called again here, so the next launch has to find the flag
        // true without the test's help.
        SkinOf(SkinType::Zebra).UnlockSkin();
    });
    phone.LaunchManagers([](App&) {
        EXPECT_TRUE(GameDataManager::AllRandomCommonSkinsUnlocked);
        // The fallback is false, so only a saved true passes.
        EXPECT_TRUE(SaveManager::Load(SaveKeys::AllRandomCommonSkinsUnlocked, false));
    });
}

TEST(SkinSettings, ChangingTheSkinMovesTheSelectionTellsTheMenuAndIsKept) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        int previews = 0;
        UpdateSnakeSkinAction.Add([&previews] { ++previews; });
        GameDataManager::ChangeSkin(SkinOf(SkinType::Panda));
        // Choosing the skin already worn is announced again, which is why two previews are
        // expected.
        GameDataManager::ChangeSkin(SkinOf(SkinType::Panda));
        EXPECT_EQ(previews, 2);
        EXPECT_FALSE(SkinOf(SkinType::Snake).IsSelect);
        EXPECT_TRUE(SkinOf(SkinType::Panda).IsSelect);
        // Selecting a skin must clear the previous one, or two would show as selected.
        EXPECT_EQ(std::ranges::count(GameDataManager::SkinsSettings, true, &SkinSettings::IsSelect), 1);
    });
    phone.LaunchManagers([](App&) {
        // Compares addresses: CurrentSkin points to the entry in the skins table and is not a
        // copy.
        EXPECT_EQ(GameDataManager::CurrentSkin, &SkinOf(SkinType::Panda));
        EXPECT_TRUE(SkinOf(SkinType::Panda).IsSelect);
        EXPECT_FALSE(SkinOf(SkinType::Snake).IsSelect);
    });
}

} // namespace
} // namespace Zorvek::Tests
