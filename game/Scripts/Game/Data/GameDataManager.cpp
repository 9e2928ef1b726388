/*
 * Fills the static store at launch, then banks finished levels, opens islands and keeps the chosen
 * skin and boost. Initialize loads content before progress, because the saved indexes, scores and
 * fruit are fitted to the islands that exist. A level result goes through SaveLocationProgress
 * into SnakeInventory and SnakeScores; UpdateProgress then pays the coins and copies the tally to
 * what the menu shows, and CheckProgress may open the next island and clear both tallies.
 * CurrentSkin, CurrentBoost and each island's skin are pointers into the loaded lists, so those
 * lists must not be resized or reordered afterwards.
 */
#include "game/Scripts/Game/Data/GameDataManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/resources/Resources.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/ProgressCredits.h"
#include "game/Scripts/Game/Data/SaveKeys.h"

#include <algorithm>
#include <numeric>

namespace Zorvek::Scripts::Game {

namespace {

template <class T>
T LoadAsset(std::string_view path) {
    return Resources::Load(path).As<T>();
}

// Every asset in a folder, in file-name order, each told the path it came from.
template <class T>
std::vector<T> LoadAssetsUnder(std::string_view folder) {
    std::vector<T> assets;
    for (const std::string& path : Resources::List(folder)) {
        assets.push_back(LoadAsset<T>(path));
        // Types without a path member compile too, since the assignment is dropped for them. For
        // skins the path matters: ResolveSkin finds an island's skin by it.
        if constexpr (requires { assets.back().path; })
            assets.back().path = path;
    }
    return assets;
}

// A repaired value is saved at once, so that the repair is made, and logged, only once.

// Counts left over beyond the food types are dropped; types left without a count get 0.
void RepairInventory(Inventory& inventory, std::string_view key) {
    if (inventory.FoodsTypes.size() == inventory.FoodsCount.size())
        return;
    Log::Warning("{} held {} food types and {} counts; they are paired up again", key, inventory.FoodsTypes.size(),
                 inventory.FoodsCount.size());
    // The types decide the length: 3 types with 5 counts keep the first 3 counts, and 3 types with
    // 1 count get two zeros. Code that walks FoodsTypes and indexes FoodsCount relies on equal
    // lengths.
    inventory.FoodsCount.resize(inventory.FoodsTypes.size(), 0);
    SaveManager::Save(key, inventory);
}

// Islands added to the content since the scores were saved start at 0.
void RepairScores(std::vector<int>& scores, std::size_t locationCount, std::string_view key) {
    // A list longer than the number of islands is left as it is, so scores of islands no longer in
    // the content are kept.
    if (scores.size() >= locationCount)
        return;
    Log::Warning("{} held {} islands of {}; the new ones start at 0", key, scores.size(), locationCount);
    scores.resize(locationCount, 0);
    SaveManager::Save(key, scores);
}

// With 5 islands, 7 becomes 4 and -2 becomes 0. There must be at least one island, because clamp
// needs its lower bound not to exceed its upper one; Initialize throws before this if there is
// none.
int RepairLocationIndex(int index, int locationCount, std::string_view key) {
    const int fitted = std::clamp(index, 0, locationCount - 1);
    if (fitted != index) {
        Log::Warning("{} was {}, outside the {} islands; it is now {}", key, index, locationCount, fitted);
        SaveManager::Save(key, fitted);
    }
    return fitted;
}

// Lists each type once, in the order the first island names them. Locations must be loaded and not
// empty, since front() on an empty vector is undefined.
std::vector<FoodType> FirstAvailableFruits() {
    std::vector<FoodType> fruits;
    for (const FoodsSettingsForLocation& food : GameDataManager::Locations.front().FoodsSettingsForLocation()) {
        if (std::ranges::find(fruits, food.FoodType()) == fruits.end())
            fruits.push_back(food.FoodType());
    }
    return fruits;
}

} // namespace

// Turns the saved path into a pointer to the matching element of skins. An island without a path
// gets null, which SaveLocationProgress checks for, while a path that matches nothing stops the
// launch with a DataError. The pointer holds as long as the vector keeps its elements in place.
void LocationSettings::ResolveSkin(std::vector<Game::SkinSettings>& skins) {
    skinSettings = nullptr;
    if (skinSettingsPath.empty())
        return;
    const auto found =
        std::ranges::find_if(skins, [this](const Game::SkinSettings& skin) { return skin.path == skinSettingsPath; });
    if (found == skins.end())
        throw DataError(fmt::format("the island \"{}\" names the skin \"{}\", which is not among the skins",
                                    locationName, skinSettingsPath));
    skinSettings = &*found;
}

// The order matters. Locations come before LoadSkins, which gives each island its skin, and before
// LoadProgress, which sizes the scores by them. LoadTuning comes before the random name is picked,
// and LoadSkins before CheckSkinsUnlocked counts the locked ones.
void GameDataManager::Initialize() {
    GameStateManager::OnGameStateChange.Add(&DeactivateMultitouch);

    AudioButton = AudioClip::Load("Audio/FX/ZK_Button");
    AudioCollectCoins = AudioClip::Load("Audio/FX/ZK_Collect_Coins");
    AudioDeath = AudioClip::Load("Audio/FX/ZK_Death");
    AudioOpenChest = AudioClip::Load("Audio/FX/ZK_Open_Chest");
    AudioRainbowBall = AudioClip::Load("Audio/FX/ZK_Rainbow_Ball");
    AudioUnlockNewSkin = AudioClip::Load("Audio/FX/ZK_Unlock_New_Skin");
    AudioKillEnemies = AudioClip::Load("Audio/FX/ZK_Kill_Enemies");
    AudioWinPopup = AudioClip::Load("Audio/FX/ZK_Win_Popup");
    AudioGamePlayBackground1 = AudioClip::Load("Audio/Music/ZK_Gameplay_Background_1");
    AudioGamePlayBackground2 = AudioClip::Load("Audio/Music/ZK_Gameplay_Background_2");
    AudioMainMenu = AudioClip::Load("Audio/Music/ZK_Main_Menu");
    AudioWind = AudioClip::Load("Audio/Music/ZK_Wind");
    // The wind blows under the framework's audio, which cannot know the game's clips.
    AudioManager::SetWindClip(AudioWind);

    NotificationsSettings = LoadAsset<Game::NotificationsSettings>("Notifications Settings");
    StartsCount = SaveManager::Load(SaveKeys::StartsCount, 0);
    // The tween engine grows as it needs to, so it has no capacity to set here.

    Locations = LoadAsset<LocationsSettings>("Locations Settings").Locations();
    if (Locations.empty())
        throw DataError("Locations Settings: there is no island");
    LoadSkins();
    LoadBoosts();

    BonusLevelSettings = LoadAsset<Game::BonusLevelSettings>("Bonus Level Settings");
    BonusLevelSettings.Initialize(Resources::NameIn("Bonus Level Settings"));

    LoadTuning();
    LoadProgress();

    currentNameIndex = Random::IndexIn(names.NamesForSnake());

    AllRandomCommonSkinsUnlocked = SaveManager::Load(SaveKeys::AllRandomCommonSkinsUnlocked, false);
    AllRandomRareSkinsUnlocked = SaveManager::Load(SaveKeys::AllRandomRareSkinsUnlocked, false);
    CheckSkinsUnlocked();
}

void GameDataManager::LoadSkins() {
    SkinsSettings = LoadAssetsUnder<Game::SkinSettings>("Skins Settings");
    if (SkinsSettings.empty())
        throw DataError("Skins Settings: there is no skin");
    // Used when no skin type has been saved. If several skins are unlocked from the start the last
    // in file-name order wins; if none is, it stays Snake.
    SkinType defaultSkinType = SkinType::Snake;
    for (Game::SkinSettings& skin : SkinsSettings) {
        skin.LoadData();
        if (skin.UnlockFromStart())
            defaultSkinType = skin.SkinType();
    }
    // This has to wait until SkinsSettings is complete, because adding skins later could move the
    // elements the islands point to.
    for (LocationSettings& location : Locations)
        location.ResolveSkin(SkinsSettings);

    const SkinType currentSkinType = SaveManager::Load(SaveKeys::CurrentSkinType, defaultSkinType);
    const auto current = std::ranges::find(SkinsSettings, currentSkinType, &Game::SkinSettings::SkinType);
    if (current != SkinsSettings.end()) {
        CurrentSkin = &*current;
        CurrentSkin->Select();
    } else {
        // A saved type that no loaded skin has leads here; LoadSkins has already made sure that
        // the list is not empty.
        CurrentSkin = &SkinsSettings.front();
    }

    // The open-island index has not been loaded yet and still holds 0, so this opens the skins of the first two
    // islands only, whatever the saved progress. The menu opens the others as their islands open.
    for (Game::SkinSettings& skin : SkinsSettings) {
        if (skin.UnlockType() == UnlockType::LevelAndAdvertising && !skin.Unlocked &&
            skin.LevelIndex() <= LastOpenLocationIndex + 1)
            skin.UnlockSkin();
    }
}

// Only the boost's type is saved as the current one, so the pointer is found again by comparing
// types. No match, as with None, leaves the slot empty. The time is not looked at here; CheckBoost
// does that.
void GameDataManager::LoadBoosts() {
    BoostSettings = LoadAssetsUnder<Snake::BoostSettings>("Boosts Settings");
    const BoostType currentBoostType = SaveManager::Load(SaveKeys::CurrentBoostType, BoostType::None);
    CurrentBoost = nullptr;
    for (Snake::BoostSettings& boost : BoostSettings) {
        boost.LoadData();
        if (boost.BoostType() == currentBoostType)
            CurrentBoost = &boost;
    }
}

void GameDataManager::LoadTuning() {
    SnakesSettings = LoadAsset<Game::SnakesSettings>("Snakes Settings");
    Foods = LoadAsset<FoodsSettings>("Foods Settings").Foods();
    names = LoadAsset<NamesSettings>("Names Settings");
    // Both the random start index and GetName need at least one name.
    if (names.NamesForSnake().empty())
        throw DataError("Names Settings: there is no name");
    UnlockSettings = LoadAsset<UnlockNewLocationSettings>("Unlock New Location Settings");
    SpecialBoostsSettings = LoadAssetsUnder<SpecialBoostSettings>("Special Boosts");
}

void GameDataManager::LoadProgress() {
    SnakeInventory = SaveManager::Load(SaveKeys::SnakeInventory, Inventory{});
    ProgressInventory = SaveManager::Load(SaveKeys::ProgressInventory, Inventory{});

    // One 0 for each island, the default for a player without saved scores.
    const std::vector<int> zeros(Locations.size(), 0);
    LastOpenLocationIndex = SaveManager::Load(SaveKeys::LastOpenLocationIndex, 0);
    SnakeScores = SaveManager::Load(SaveKeys::SnakeScores, zeros);
    ProgressScores = SaveManager::Load(SaveKeys::ProgressScores, zeros);
    PlayerName = SaveManager::Load<std::string>(SaveKeys::PlayerName, "Player");
    CurrentLocationIndex = SaveManager::Load(SaveKeys::CurrentLocationIndex, 0);
    TotalGamePlayTime = SaveManager::Load(SaveKeys::TotalGamePlayTime, 0);
    RateUsWasActivated = SaveManager::Load(SaveKeys::RateUsWasActivated, false);
    FiveStarsForRateUsWasActivated = SaveManager::Load(SaveKeys::FiveStarsForRateUsWasActivated, false);
    RateUsSkipCount = SaveManager::Load(SaveKeys::RateUsSkipCount, 0);
    LastSkipRateUsTime = SaveManager::Load(SaveKeys::LastSkipRateUsTime, EarliestDateTime);

    // The default is worked out even when a saved list exists, so the islands must be loaded by
    // now in either case.
    AvailableFruits = SaveManager::Load(SaveKeys::AvailableFruits, FirstAvailableFruits());
    // This comes last because it checks and corrects the values read above.
    FitProgressToContent();
}

// Progress saved under other content, or damaged, is brought into what the islands allow. What fits is kept as it
// is, and each repair is logged once.
void GameDataManager::FitProgressToContent() {
    // After the repairs both indexes lie between 0 and locationCount - 1, and both score lists
    // have at least locationCount entries. That is why CurrentLocationIndex can index Locations
    // and the scores in SaveLocationProgress and UpdateProgress; code that changes the index must
    // keep it in that range.
    const int locationCount = static_cast<int>(Locations.size());
    RepairInventory(SnakeInventory, SaveKeys::SnakeInventory);
    RepairInventory(ProgressInventory, SaveKeys::ProgressInventory);
    LastOpenLocationIndex = RepairLocationIndex(LastOpenLocationIndex, locationCount, SaveKeys::LastOpenLocationIndex);
    CurrentLocationIndex = RepairLocationIndex(CurrentLocationIndex, locationCount, SaveKeys::CurrentLocationIndex);
    RepairScores(SnakeScores, Locations.size(), SaveKeys::SnakeScores);
    RepairScores(ProgressScores, Locations.size(), SaveKeys::ProgressScores);
    if (AvailableFruits.empty()) {
        Log::Warning("{} was empty; it starts again from the first island's fruit", SaveKeys::AvailableFruits);
        AvailableFruits = FirstAvailableFruits();
        SaveManager::Save(SaveKeys::AvailableFruits, AvailableFruits);
    }
}

// The result points into Foods and is not a copy. Callers have to test for null before they use
// it.
const FoodSettings* GameDataManager::GetFoodSettingsByType(FoodType foodType) {
    const auto found = std::ranges::find(Foods, foodType, &FoodSettings::FoodType);
    if (found == Foods.end()) {
        Log::Error("Error?");
        return nullptr;
    }
    return &*found;
}

std::string GameDataManager::GetName() {
    const std::vector<std::string>& all = names.NamesForSnake();
    // The index is moved past the name just given, so it can equal the list's size here. With 3
    // names and a start at 2, the first call returns the third name and leaves 3; the next call
    // resets it to 0 and returns the first.
    if (currentNameIndex < 0 || currentNameIndex >= static_cast<int>(all.size()))
        currentNameIndex = 0;
    return all.at(static_cast<std::size_t>(currentNameIndex++));
}

void GameDataManager::IncrementStartsCount() {
    // A plain + at the largest int would overflow, which is undefined for signed numbers.
    StartsCount = SaturatingAdd(StartsCount, 1);
    SaveManager::Save(SaveKeys::StartsCount, StartsCount);
}

void GameDataManager::UpdateTotalGamePlayTime(int gamePlayTime) {
    // Play time stops counting once ActivateRateUs has run, and the saved total then stays as it
    // was.
    if (RateUsWasActivated)
        return;
    TotalGamePlayTime = SaturatingAdd(TotalGamePlayTime, gamePlayTime);
    SaveManager::Save(SaveKeys::TotalGamePlayTime, TotalGamePlayTime);
}

void GameDataManager::ActivateRateUs() {
    RateUsWasActivated = true;
    SaveManager::Save(SaveKeys::RateUsWasActivated, RateUsWasActivated);
}

// Sets its own flag alone. The play time and skip counts go on until ActivateRateUs is called as
// well.
void GameDataManager::ActivateFiveStarsForRateUs() {
    FiveStarsForRateUsWasActivated = true;
    SaveManager::Save(SaveKeys::FiveStarsForRateUsWasActivated, FiveStarsForRateUsWasActivated);
}

// Counts the skip and notes its time, saving both at once. After ActivateRateUs it changes
// nothing.
void GameDataManager::SkipRateUs() {
    if (RateUsWasActivated)
        return;
    RateUsSkipCount = SaturatingAdd(RateUsSkipCount, 1);
    SaveManager::Save(SaveKeys::RateUsSkipCount, RateUsSkipCount);
    LastSkipRateUsTime = WallClock::Now();
    SaveManager::Save(SaveKeys::LastSkipRateUsTime, LastSkipRateUsTime);
}

// Initialize adds this to OnGameStateChange, so every change to a state other than Game turns
// multi-touch off.
void GameDataManager::DeactivateMultitouch(GameState gameState) {
    Input::SetMultiTouch(gameState == GameState::Game);
}

// Reads the shown tally, not the banked one. With 12 apples shown and 5 more banked by a level,
// this returns 12 until UpdateProgress copies the 17. A type not yet in the list counts as 0.
int GameDataManager::GetCurrentFruitCount(FoodType foodType) {
    const auto found = std::ranges::find(ProgressInventory.FoodsTypes, foodType);
    if (found == ProgressInventory.FoodsTypes.end())
        return 0;
    return ProgressInventory.FoodsCount.at(static_cast<std::size_t>(found - ProgressInventory.FoodsTypes.begin()));
}

// The store keeps the address of skinSettings, so pass an element of SkinsSettings and not a
// temporary copy.
void GameDataManager::ChangeSkin(Game::SkinSettings& skinSettings) {
    // The old skin is deselected first so that choosing the current skin again ends with it
    // selected; the other order would end with Deselect.
    if (CurrentSkin)
        CurrentSkin->Deselect();
    CurrentSkin = &skinSettings;
    CurrentSkin->Select();
    // Called after CurrentSkin is set, so that code it runs finds the new skin in the store.
    UpdateSnakeSkinAction();
    SaveManager::Save(SaveKeys::CurrentSkinType, skinSettings.SkinType());
}

// Recounts from the skins' present state, so call it again after an unlock to bring the flags up
// to date. A group with no locked skin, even an empty one, counts as unlocked. Common skins count
// whatever their unlock type, rare ones only if theirs is Random.
void GameDataManager::CheckSkinsUnlocked() {
    const auto lockedCommon = std::ranges::count_if(SkinsSettings, [](const Game::SkinSettings& skin) {
        return skin.SkinRarityType() == SkinRarityType::Common && !skin.Unlocked;
    });
    const auto lockedRandomRare = std::ranges::count_if(SkinsSettings, [](const Game::SkinSettings& skin) {
        return skin.SkinRarityType() == SkinRarityType::Rare && !skin.Unlocked &&
               skin.UnlockType() == UnlockType::Random;
    });
    AllRandomCommonSkinsUnlocked = lockedCommon == 0;
    AllRandomRareSkinsUnlocked = lockedRandomRare == 0;
    SaveManager::Save(SaveKeys::AllRandomCommonSkinsUnlocked, AllRandomCommonSkinsUnlocked);
    SaveManager::Save(SaveKeys::AllRandomRareSkinsUnlocked, AllRandomRareSkinsUnlocked);
}

void GameDataManager::ActivateBoost(Snake::BoostSettings& boostSettings) {
    CurrentBoost = &boostSettings;
    boostSettings.Select();
    // The type is enough to restore the slot, since LoadBoosts looks the boost up by it.
    SaveManager::Save(SaveKeys::CurrentBoostType, boostSettings.BoostType());
}

bool GameDataManager::CheckBoost() {
    if (!CurrentBoost)
        return true;
    // The boost stays while it has seconds left and its start is not in the future. The second
    // test catches a clock that was set back: a boost started at 10:00 is ended if the clock now
    // says 09:00.
    if (CurrentBoost->RemainingSeconds() > 0 && CurrentBoost->StartTimer <= WallClock::Now())
        return false;
    DeactivateBoost(*CurrentBoost);
    return true;
}

// Empties the slot whichever boost is passed, and saves None so that the next launch does not
// bring the boost back.
void GameDataManager::DeactivateBoost(Snake::BoostSettings& boostSettings) {
    boostSettings.Deselect();
    CurrentBoost = nullptr;
    SaveManager::Save(SaveKeys::CurrentBoostType, BoostType::None);
}

// Adds the level's fruit to SnakeInventory and leaves the counts in ProgressInventory alone, so
// the menu still has the old numbers until UpdateProgress runs.
void GameDataManager::SaveLocationProgress(const LocationProgress& result) {
    // A bonus level banks its coins and nothing else: its fruit and its snake level do not count
    // toward the next island or the record. Reset comes before the early return.
    if (BonusLevelSettings.Active) {
        BonusLevelSettings.Reset();
        SnakeInventory.CoinsCount = result.CoinsCount;
        SaveManager::Save(SaveKeys::SnakeInventory, SnakeInventory);
        return;
    }

    ProgressCredits::FruitsBanked(result);
    // The coins replace the earlier number instead of adding to it. UpdateProgress pays them out
    // and sets them to 0, so it belongs between two banked levels.
    SnakeInventory.CoinsCount = result.CoinsCount;
    ProgressCredits::CoinsBanked(SnakeInventory.CoinsCount);

    // A result whose lists differ in length is cut to the entries that have both a type and a count.
    const std::size_t entries = std::min(result.FoodTypes.size(), result.FoodsCount.size());
    for (std::size_t entry = 0; entry < entries; ++entry) {
        const FoodType type = result.FoodTypes[entry];
        const int count = result.FoodsCount[entry];
        bool tallied = false;
        for (std::size_t index = 0; index < SnakeInventory.FoodsTypes.size(); ++index) {
            if (SnakeInventory.FoodsTypes[index] == type) {
                SnakeInventory.FoodsCount[index] = SaturatingAdd(SnakeInventory.FoodsCount[index], count);
                tallied = true;
            }
        }
        // Type and count are appended together, which keeps the two lists the same length.
        if (!tallied) {
            SnakeInventory.FoodsTypes.push_back(type);
            SnakeInventory.FoodsCount.push_back(count);
        }
        // Every entry's count also moves the bonus level forward, whether its type is new or
        // known.
        BonusLevelSettings.Advance(count);
    }

    // Types the menu has not shown yet join its tally with 0; UpdateProgress fills in the count
    // and saves the list.
    for (const FoodType type : SnakeInventory.FoodsTypes) {
        if (std::ranges::find(ProgressInventory.FoodsTypes, type) == ProgressInventory.FoodsTypes.end()) {
            ProgressInventory.FoodsTypes.push_back(type);
            ProgressInventory.FoodsCount.push_back(0);
        }
    }

    // A reference, so assigning to best below writes into SnakeScores. With a best of 40, a level
    // of 55 is stored and another 40 changes nothing.
    int& best = SnakeScores.at(static_cast<std::size_t>(CurrentLocationIndex));
    if (result.Level > best) {
        // Null for an island that names no skin.
        if (Game::SkinSettings* skin = Locations.at(static_cast<std::size_t>(CurrentLocationIndex)).SkinSettings())
            skin->SetProgress(result.Level);
        best = result.Level;
        SaveManager::Save(SaveKeys::SnakeScores, SnakeScores);
    }
    // Outside the record test, because fruit and coins change even when the level sets no new
    // best.
    SaveManager::Save(SaveKeys::SnakeInventory, SnakeInventory);
}

// Brings the shown state level with the banked one. It copies the score of the current island
// alone, so call it before CurrentLocationIndex changes.
void GameDataManager::UpdateProgress() {
    GameCurrencyManager::SetCurrencyAmount(GameCurrencyManager::CurrencyAmount() +
                                           static_cast<float>(SnakeInventory.CoinsCount));
    // Cleared right after the payment so that a second call adds 0: 100 and 25 coins make 125, and
    // stay 125.
    SnakeInventory.CoinsCount = 0;

    for (std::size_t entry = 0; entry < SnakeInventory.FoodsTypes.size(); ++entry) {
        const FoodType type = SnakeInventory.FoodsTypes[entry];
        const int count = SnakeInventory.FoodsCount[entry];
        bool shown = false;
        for (std::size_t index = 0; index < ProgressInventory.FoodsTypes.size(); ++index) {
            if (ProgressInventory.FoodsTypes[index] == type) {
                // Set, not added, because SnakeInventory holds the whole tally: 12 shown and 17
                // banked must become 17, not 29.
                ProgressInventory.FoodsCount[index] = count;
                shown = true;
            }
        }
        if (!shown) {
            ProgressInventory.FoodsTypes.push_back(type);
            ProgressInventory.FoodsCount.push_back(count);
        }
    }

    const auto current = static_cast<std::size_t>(CurrentLocationIndex);
    ProgressScores.at(current) = SnakeScores.at(current);
    SaveManager::Save(SaveKeys::ProgressScores, ProgressScores);
    SaveManager::Save(SaveKeys::ProgressInventory, ProgressInventory);
    // Saves the coins as 0 too, so that a later launch does not load them and pay them again.
    SaveManager::Save(SaveKeys::SnakeInventory, SnakeInventory);
}

// Compares the banked tally with the targets at the index of the highest open island. All of them
// must be met: with targets of 10 apples and 5 bananas, 12 apples and 4 bananas are not enough. An
// empty target list counts as complete.
bool GameDataManager::CheckIfLocationComplete() {
    const std::vector<Game::UnlockSettings>& steps = UnlockSettings.UnlockSettings();
    // An island without an entry in the steps has nothing to collect, so it counts as complete.
    // CheckProgress therefore also tests that there is another island to open.
    if (LastOpenLocationIndex >= static_cast<int>(steps.size()))
        return true;
    for (const FoodsSettingsForLocation& target :
         steps[static_cast<std::size_t>(LastOpenLocationIndex)].FoodsSettingsForOpenLocation()) {
        bool found = false;
        for (std::size_t index = 0; index < SnakeInventory.FoodsTypes.size(); ++index) {
            if (SnakeInventory.FoodsTypes[index] != target.FoodType())
                continue;
            if (SnakeInventory.FoodsCount[index] < target.FoodCount())
                return false;
            found = true;
        }
        // A type that was never banked fails, even if its target is 0.
        if (!found)
            return false;
    }
    return true;
}

// Opens at most one island a call and returns whether it did. With 4 islands the index stops at 3,
// and from then on the tallies are no longer cleared.
bool GameDataManager::CheckProgress() {
    if (CheckIfLocationComplete() && LastOpenLocationIndex < static_cast<int>(Locations.size()) - 1) {
        // The targets were checked under the old index; the fruit added below belongs to the
        // island just opened.
        ++LastOpenLocationIndex;
        SaveManager::Save(SaveKeys::LastOpenLocationIndex, LastOpenLocationIndex);
        for (const FoodsSettingsForLocation& food :
             Locations[static_cast<std::size_t>(LastOpenLocationIndex)].FoodsSettingsForLocation())
            AvailableFruits.push_back(food.FoodType());
        SaveManager::Save(SaveKeys::AvailableFruits, AvailableFruits);
        // The next island's targets count from zero. Coins still in the inventory are cleared with
        // the fruit, so UpdateProgress must have paid them first.
        SnakeInventory = Inventory{};
        SaveManager::Save(SaveKeys::SnakeInventory, SnakeInventory);
        ProgressInventory = Inventory{};
        SaveManager::Save(SaveKeys::ProgressInventory, ProgressInventory);
        ProgressCredits::ProgressChecked();
        return true;
    }
    // Reported on this path as well, so the call is made whether or not an island opened.
    ProgressCredits::ProgressChecked();
    return false;
}

void GameDataManager::UnlockLocation() {
    // On the last island the index stays put: with 4 islands, 3 + 1 is brought back to 3. Unlike
    // CheckProgress, this leaves AvailableFruits and both tallies as they are.
    LastOpenLocationIndex = std::clamp(LastOpenLocationIndex + 1, 0, static_cast<int>(Locations.size()) - 1);
}

} // namespace Zorvek::Scripts::Game
