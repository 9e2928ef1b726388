// The tuning that ships, read as the game reads it, against what play needs of it.
#include "engine/resources/Resources.h"
#include "tests/game/Scripts/Game/Data/GameData.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace Zorvek::Tests {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

bool Names(const std::string& path, std::string_view name) {
    return path.find(name) != std::string::npos;
}

// Everything in the loaded tuning that would break a level or the menu, one line each.
std::vector<std::string> TuningProblems() {
    std::vector<std::string> problems;
    try {
        GameDataManager::Initialize();
    } catch (const DataError& error) {
        return {fmt::format("the tuning does not load: {}", error.what())};
    }
    const auto problem = [&problems]<class... Args>(fmt::format_string<Args...> format, Args&&... args) {
        problems.push_back(fmt::format(format, std::forward<Args>(args)...));
    };
    const auto& locations = GameDataManager::Locations;
    const auto& skins = GameDataManager::SkinsSettings;

    std::set<std::string> paths;
    const auto checkPath = [&](const std::string& path, std::string_view owner, std::string_view mustName) {
        if (path.empty() || !Names(path, mustName))
            problem("{}: the path \"{}\" does not name {}", owner, path, mustName);
        if (!paths.insert(path).second)
            problem("{}: the path \"{}\" is used twice", owner, path);
    };

    for (const FoodSettings& food : GameDataManager::Foods) {
        const std::string type = NameOf(food.FoodType());
        checkPath(food.FoodGameObject().Path(), type, type);
        checkPath(food.FoodForMenuGameObject().Path(), type, type);
        checkPath(food.Sprite().path, type, type);
    }
    const auto hasFood = [](FoodType type) {
        return std::ranges::any_of(GameDataManager::Foods,
                                   [type](const FoodSettings& food) { return food.FoodType() == type; });
    };

    std::size_t mostRivals = 5;
    for (std::size_t index = 0; index < locations.size(); ++index) {
        const LocationSettings& island = locations[index];
        const std::string& name = island.LocationName();
        checkPath(island.LocationGameObject().Path(), name, name);
        checkPath(island.LocationPreviewGameObject().Path(), name, name);
        if (island.FoodsSettingsForLocation().empty())
            problem("{}: no food grows on the island", name);
        for (const FoodsSettingsForLocation& food : island.FoodsSettingsForLocation()) {
            if (!hasFood(food.FoodType()))
                problem("{}: {} has no food settings", name, NameOf(food.FoodType()));
        }
        mostRivals = std::max(mostRivals, static_cast<std::size_t>(island.EnemiesCount()));
        // Each rival wears a skin of its own, and none wears the player's.
        if (static_cast<std::size_t>(island.EnemiesCount()) + 1 > skins.size())
            problem("{}: {} rivals need more skins than the {} there are", name, island.EnemiesCount(), skins.size());
        const SkinSettings* skin = island.SkinSettings();
        if (!skin)
            continue;
        if (skin->SkinRarityType() != SkinRarityType::Rare)
            problem("{}: the island's skin {} is not rare", name, NameOf(skin->SkinType()));
        if (skin->UnlockType() != UnlockType::LevelAndAdvertising ||
            skin->LevelIndex() != static_cast<int>(index) + 1 || skin->LevelIndex() < 2)
            problem("{}: the island's skin {} is not won on this island", name, NameOf(skin->SkinType()));
    }

    const auto& steps = GameDataManager::UnlockSettings.UnlockSettings();
    if (steps.size() + 1 < locations.size())
        problem("{} islands have only {} unlock steps", locations.size(), steps.size());
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const auto& targets = steps[step].FoodsSettingsForOpenLocation();
        if (targets.empty() || targets.size() > 3)
            problem("unlock step {} has {} targets", step, targets.size());
        for (const FoodsSettingsForLocation& target : targets) {
            // Only fruit of the islands open at this step can be collected.
            const bool canBeHad = std::ranges::any_of(
                locations.begin(), locations.begin() + static_cast<long>(std::min(step + 1, locations.size())),
                [&target](const LocationSettings& island) {
                    return std::ranges::any_of(island.FoodsSettingsForLocation(),
                                               [&target](const FoodsSettingsForLocation& food) {
                                                   return food.FoodType() == target.FoodType();
                                               });
                });
            if (!canBeHad || target.FoodCount() <= 0)
                problem("unlock step {}: {} {} cannot be had yet", step, target.FoodCount(), NameOf(target.FoodType()));
        }
    }

    for (const SkinSettings& skin : skins) {
        const std::string type = NameOf(skin.SkinType());
        for (const std::string* path :
             {&skin.Head().Path(), &skin.Body().Path(), &skin.Tail().Path(), &skin.SkinIcon().path})
            checkPath(*path, type, type);
        if (skin.UnlockType() != UnlockType::Random && skin.AvdCountForUnlock() <= 0)
            problem("{}: no number of ads unlocks the skin", type);
    }
    if (std::ranges::count(skins, true, &SkinSettings::UnlockFromStart) == 0 || !GameDataManager::CurrentSkin->Unlocked)
        problem("the player starts with a skin that is not owned");

    std::set<BoostType> boosts;
    for (const Snake::BoostSettings& boost : GameDataManager::BoostSettings) {
        const std::string type = NameOf(boost.BoostType());
        if (boost.BoostType() == BoostType::None || !boosts.insert(boost.BoostType()).second || boost.BoostTime() <= 0)
            problem("the boost {} is there twice, is no boost or runs for no time", type);
        for (const Sprite* icon :
             {&boost.BoostIconForShop(), &boost.InactiveBoostIconForShop(), &boost.BoostIconForGame()})
            checkPath(icon->path, type, type);
    }

    const std::vector<std::string>& names = GameDataManager::names.NamesForSnake();
    if (std::set(names.begin(), names.end()).size() < mostRivals)
        problem("{} different rival names cannot name {} rivals at once", names.size(), mostRivals);
    if (GameDataManager::BonusLevelSettings.NeedAmountFruits() <= 0 ||
        GameDataManager::BonusLevelSettings.CoinsAmount() <= 0)
        problem("the bonus level is free or empty");
    for (const SpecialBoostSettings& boost : GameDataManager::SpecialBoostsSettings) {
        if (!boost.SpecialBoost() || boost.BoostTime() <= 0)
            problem("the special boost {} has no pickup or no time", boost.SpecialBoost().Path());
    }
    return problems;
}

TEST(ShippedTuning, NothingInItBreaksPlay) {
    Phone phone;
    phone.LaunchEngine([](App&) { EXPECT_THAT(TuningProblems(), IsEmpty()); });
}

TEST(ShippedTuning, HoldsTheWholeGamesContent) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        EXPECT_EQ(GameDataManager::Locations.size(), 15u);
        EXPECT_EQ(GameDataManager::Foods.size(), 19u);
        EXPECT_EQ(GameDataManager::SkinsSettings.size(), 20u);
        EXPECT_EQ(GameDataManager::BoostSettings.size(), 6u);
        EXPECT_EQ(GameDataManager::SpecialBoostsSettings.size(), 3u);
        EXPECT_EQ(GameDataManager::UnlockSettings.UnlockSettings().size(), 14u);
        EXPECT_GE(GameDataManager::names.NamesForSnake().size(), 60u);
        // Every food grows on some island; an island keeps two or three kinds, none twice, 300 to 450 in all.
        std::set<FoodType> grown;
        for (const LocationSettings& island : GameDataManager::Locations) {
            std::set<FoodType> kinds;
            int all = 0;
            for (const FoodsSettingsForLocation& food : island.FoodsSettingsForLocation()) {
                kinds.insert(food.FoodType());
                all += food.FoodCount();
            }
            EXPECT_EQ(kinds.size(), island.FoodsSettingsForLocation().size()) << island.LocationName();
            EXPECT_THAT(kinds.size(), testing::AllOf(testing::Ge(2u), testing::Le(3u))) << island.LocationName();
            EXPECT_THAT(all, testing::AllOf(testing::Ge(300), testing::Le(450))) << island.LocationName();
            EXPECT_THAT(island.EnemiesCount(), testing::AllOf(testing::Ge(3), testing::Le(7)));
            grown.insert(kinds.begin(), kinds.end());
        }
        EXPECT_EQ(grown.size(), 19u);
        std::map<std::pair<SkinRarityType, UnlockType>, int> kinds;
        for (const SkinSettings& skin : GameDataManager::SkinsSettings) {
            if (!skin.UnlockFromStart())
                ++kinds[{skin.SkinRarityType(), skin.UnlockType()}];
        }
        EXPECT_EQ((kinds[{SkinRarityType::Common, UnlockType::Random}]), 5);
        EXPECT_EQ((kinds[{SkinRarityType::Rare, UnlockType::Random}]), 3);
        EXPECT_EQ((kinds[{SkinRarityType::Rare, UnlockType::LevelAndAdvertising}]), 4);
        EXPECT_EQ((kinds[{SkinRarityType::Epic, UnlockType::Advertising}]), 4);
        EXPECT_EQ((kinds[{SkinRarityType::Event, UnlockType::Advertising}]), 3);
    });
}

struct Breakage {
    const char* name;
    const char* file;
    std::function<void(nlohmann::json&)> change;
    const char* problem;
};

class BrokenTuning : public testing::TestWithParam<Breakage> {};

TEST_P(BrokenTuning, IsFound) {
    const Breakage& breakage = GetParam();
    nlohmann::json tuning = nlohmann::json::parse(
        std::ifstream(PhoneSettings::BuiltResourceFolder() / (std::string(breakage.file) + ".json")));
    breakage.change(tuning);
    Phone phone;
    phone.ReplaceResource(std::string(breakage.file) + ".json", tuning.dump());
    phone.LaunchEngine([&breakage](App&) { EXPECT_THAT(TuningProblems(), Contains(HasSubstr(breakage.problem))); });
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenTuning,
    testing::Values(
        Breakage{"DanglingSkinPath", "Locations Settings",
                 [](nlohmann::json& tuning) { tuning["locations"][2]["skinSettings"] = "Skins Settings/Nobody"; },
                 "does not load"},
        Breakage{"TargetInFruitNotYetGrown", "Unlock New Location Settings",
                 [](nlohmann::json& tuning) {
                     tuning["unlockSettings"][0]["foodsSettingsForOpenLocation"][0]["foodType"] = "Sushi";
                 },
                 "Sushi cannot be had yet"},
        Breakage{"TooFewSkinsForTheRivals", "Locations Settings",
                 [](nlohmann::json& tuning) { tuning["locations"][4]["enemiesCount"] = 20; },
                 "20 rivals need more skins"},
        Breakage{"IslandSkinNotRare", "Locations Settings",
                 [](nlohmann::json& tuning) { tuning["locations"][2]["skinSettings"] = "Skins Settings/Kong"; },
                 "Kong is not rare"},
        Breakage{"FoodPathOfAnotherFood", "Foods Settings",
                 [](nlohmann::json& tuning) { tuning["foods"][1]["foodGameObject"] = "Foods/Apple"; },
                 "does not name Banana"}),
    [](const testing::TestParamInfo<Breakage>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Zorvek::Tests
