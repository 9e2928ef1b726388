// The game's one data store: the tuning, the player's saved progress, and the current skin, boost and island. It is
// filled by its launch step, before any scene, and then read and written directly by level play and the screens for
// the life of the process.
#pragma once

#include "engine/audio/SoundOutput.h"
#include "engine/core/DateTime.h"
#include "framework/Scripts/Systems/GameStateSystem/GameStateManager.h"
#include "game/Scripts/Game/Data/BonusLevelSettings.h"
#include "game/Scripts/Game/Data/FoodsSettings.h"
#include "game/Scripts/Game/Data/Inventory.h"
#include "game/Scripts/Game/Data/LocationProgress.h"
#include "game/Scripts/Game/Data/LocationsSettings.h"
#include "game/Scripts/Game/Data/NamesSettings.h"
#include "game/Scripts/Game/Data/SkinSettings.h"
#include "game/Scripts/Game/Data/SnakesSettings.h"
#include "game/Scripts/Game/Data/SpecialBoostSettings.h"
#include "game/Scripts/Game/Data/UnlockNewLocationSettings.h"
#include "game/Scripts/Game/Notifications/NotificationsSettings.h"
#include "game/Scripts/Game/Snake/BoostSettings.h"

#include <string>
#include <vector>

namespace Zorvek::Scripts::Game {

class DestroyManager;

// The tuning assets and sound clips live as long as the process and the lists that hold them never change size after
// launch, so the store points into them directly.
class GameDataManager {
public:
    static constexpr int COMMON_SKIN_PRICE = 500;
    static constexpr int RARE_SKIN_PRICE = 1000;
    static constexpr int COINS_FOR_ADVERTISING = 200;
    // The snake level at which the in-level record bar is full.
    static constexpr int PERCENT_FOR_WIN = 100;
    // Seconds.
    static constexpr int GAME_TIME = 90;

    static void Initialize();

    // The first food of that type, or null with "Error?" in the log.
    static const FoodSettings* GetFoodSettingsByType(FoodType foodType);
    // The rival names in list order, round and round, from a place chosen at launch.
    static std::string GetName();
    static void IncrementStartsCount();
    // The caller saves the name.
    static void SetPlayerName(std::string playerName) { PlayerName = std::move(playerName); }
    static void UpdateTotalGamePlayTime(int gamePlayTime);
    static void ActivateRateUs();
    static void ActivateFiveStarsForRateUs();
    static void SkipRateUs();
    // Two fingers count only while a level is played.
    static void DeactivateMultitouch(GameState gameState);
    // As the menu last showed the tally.
    static int GetCurrentFruitCount(FoodType foodType);

    // Skins.
    static void ChangeSkin(SkinSettings& skinSettings);
    static void CheckSkinsUnlocked();

    // The boost slot.
    static void ActivateBoost(Snake::BoostSettings& boostSettings);
    // True when the slot is free, after expiring a boost whose time is over or whose start lies in the future.
    static bool CheckBoost();
    static void DeactivateBoost(Snake::BoostSettings& boostSettings);
    // The boost slot holds a boost of that type.
    static bool HasBoost(BoostType boostType) { return CurrentBoost && CurrentBoost->BoostType() == boostType; }

    // Banking a level and opening islands.
    static void SaveLocationProgress(const LocationProgress& locationProgress);
    static void UpdateProgress();
    static bool CheckProgress();
    static bool CheckIfLocationComplete();
    // Opens the next island without targets and without saving.
    static void UnlockLocation();

    static inline std::vector<LocationSettings> Locations;
    static inline std::vector<Game::SkinSettings> SkinsSettings;
    static inline std::vector<Snake::BoostSettings> BoostSettings;
    static inline Game::SnakesSettings SnakesSettings;
    static inline std::vector<FoodSettings> Foods;
    // The food types of every island opened so far, in the order they came; a type that two islands share comes twice.
    static inline std::vector<FoodType> AvailableFruits;
    static inline bool AllRandomCommonSkinsUnlocked = false;
    static inline bool AllRandomRareSkinsUnlocked = false;
    // The island the next level plays.
    static inline int CurrentLocationIndex = 0;
    static inline Game::SkinSettings* CurrentSkin = nullptr;
    // The boost that runs, or null.
    static inline Snake::BoostSettings* CurrentBoost = nullptr;
    static inline std::string PlayerName;
    // The fruit toward the next island and the coins of the last banked level.
    static inline Inventory SnakeInventory;
    // The same tally as the menu last showed it.
    static inline Inventory ProgressInventory;
    // The best snake level on each island, and the best as last shown.
    static inline std::vector<int> SnakeScores;
    static inline std::vector<int> ProgressScores;
    // The highest open island.
    static inline int LastOpenLocationIndex = 0;
    static inline std::vector<SpecialBoostSettings> SpecialBoostsSettings;
    static inline UnlockNewLocationSettings UnlockSettings;
    // The game scene's queue of objects to destroy, which registers itself here.
    static inline Ref<Game::DestroyManager> DestroyManager;
    static inline bool RainbowBallBoostIsActive = false;
    static inline bool SpecialBoostIsActive = false;
    static inline NamesSettings names;
    static inline int currentNameIndex = 0;
    // Seconds.
    static inline int TotalGamePlayTime = 0;
    static inline bool RateUsWasActivated = false;
    static inline bool FiveStarsForRateUsWasActivated = false;
    static inline int RateUsSkipCount = 0;
    static inline DateTime LastSkipRateUsTime = EarliestDateTime;
    static inline bool RateUsCanCheck = false;
    static inline Game::BonusLevelSettings BonusLevelSettings;
    // Levels started, ever.
    static inline int StartsCount = 0;

    static inline AudioClip AudioButton;
    static inline AudioClip AudioCollectCoins;
    static inline AudioClip AudioDeath;
    static inline AudioClip AudioOpenChest;
    static inline AudioClip AudioRainbowBall;
    static inline AudioClip AudioUnlockNewSkin;
    static inline AudioClip AudioKillEnemies;
    static inline AudioClip AudioWinPopup;
    static inline AudioClip AudioGamePlayBackground1;
    static inline AudioClip AudioGamePlayBackground2;
    static inline AudioClip AudioMainMenu;
    static inline AudioClip AudioWind;

    static inline Game::NotificationsSettings NotificationsSettings;

private:
    static void LoadTuning();
    static void LoadSkins();
    static void LoadBoosts();
    static void LoadProgress();
    static void FitProgressToContent();
};

} // namespace Zorvek::Scripts::Game
