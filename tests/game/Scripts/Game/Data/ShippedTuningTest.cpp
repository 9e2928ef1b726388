// The tuning that ships, read as the game reads it, against what play needs of it.
#include "engine/resources/Resources.h"
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/Game/Data/EventManager.h"
#include "tests/game/Scripts/Game/Data/GameData.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace Zorvek::Tests {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// A plain substring test: "Foods/Banana" names Banana wherever the word stands in the path. An
// empty name matches every path.
bool Names(const std::string& path, std::string_view name) {
    return path.find(name) != std::string::npos;
}

// Everything in the loaded tuning that would break a level or the menu, one line each.
std::vector<std::string> TuningProblems() {
    // Problems are gathered instead of asserted, so one run lists them together and BrokenTuning
    // can look for a particular line among them.
    std::vector<std::string> problems;
    // A load failure returns at once with a single line, because the checks below read tables that
    // exist only after all three managers have loaded.
    try {
        GameDataManager::Initialize();
        ChallengeManager::Initialize();
        EventManager::Initialize();
    } catch (const DataError& error) {
        return {fmt::format("the tuning does not load: {}", error.what())};
    }
    // The format string is a fmt::format_string, so a placeholder that does not fit its arguments
    // fails to compile instead of failing during a run.
    const auto problem = [&problems]<class... Args>(fmt::format_string<Args...> format, Args&&... args) {
        problems.push_back(fmt::format(format, std::forward<Args>(args)...));
    };
    const auto& locations = GameDataManager::Locations;
    const auto& skins = GameDataManager::SkinsSettings;

    // One set serves foods, islands, skins and boosts, so a path shared between two kinds of
    // things is reported as well as one shared by two foods.
    std::set<std::string> paths;
    // The two checks are independent, and one path can fail both. Banana pointing to "Foods/Apple"
    // fails the first, since the path does not contain Banana.
    const auto checkPath = [&](const std::string& path, std::string_view owner, std::string_view mustName) {
        if (path.empty() || !Names(path, mustName))
            problem("{}: the path \"{}\" does not name {}", owner, path, mustName);
        if (!paths.insert(path).second)
            problem("{}: the path \"{}\" is used twice", owner, path);
    };

    for (const FoodSettings& food : GameDataManager::Foods) {
        // The enum's name is both the label in the message and the word the paths must contain.
        // The game object, the menu object and the sprite need three different paths, because they
        // go into the same set.
        const std::string type = NameOf(food.FoodType());
        checkPath(food.FoodGameObject().Path(), type, type);
        checkPath(food.FoodForMenuGameObject().Path(), type, type);
        checkPath(food.Sprite().path, type, type);
    }
    const auto hasFood = [](FoodType type) {
        return std::ranges::any_of(GameDataManager::Foods,
                                   [type](const FoodSettings& food) { return food.FoodType() == type; });
    };

    // Starts at five because the leaderboard shows five named rivals even if no island has that
    // many. The loop raises it to the largest EnemiesCount for the check of names further down.
    std::size_t mostRivals = 5;
    for (std::size_t index = 0; index < locations.size(); ++index) {
        const LocationSettings& island = locations[index];
        const std::string& name = island.LocationName();
        checkPath(island.LocationGameObject().Path(), name, name);
        checkPath(island.LocationPreviewGameObject().Path(), name, name);
        // An empty list is reported here because the loop after it would pass over such an island
        // in silence.
        if (island.FoodsSettingsForLocation().empty())
            problem("{}: no food grows on the island", name);
        for (const FoodsSettingsForLocation& food : island.FoodsSettingsForLocation()) {
            if (!hasFood(food.FoodType()))
                problem("{}: {} has no food settings", name, NameOf(food.FoodType()));
        }
        // The player's own skin adds one to the need. With 20 skins an island can have 19 rivals,
        // as 19 + 1 = 20; with 20 rivals it needs 21 and is reported.
        mostRivals = std::max(mostRivals, static_cast<std::size_t>(island.EnemiesCount()));
        // Each rival wears a skin of its own, and none wears the player's.
        if (static_cast<std::size_t>(island.EnemiesCount()) + 1 > skins.size())
            problem("{}: {} rivals need more skins than the {} there are", name, island.EnemiesCount(), skins.size());
        // Null means that no skin is won on this island, which is allowed. The continue skips the
        // rest of the loop body, so a check that concerns every island belongs above this point.
        const SkinSettings* skin = island.SkinSettings();
        if (!skin)
            continue;
        if (skin->SkinRarityType() != SkinRarityType::Rare)
            problem("{}: the island's skin {} is not rare", name, NameOf(skin->SkinType()));
        // The index counts from 0 and LevelIndex from 1, so the island at index 2 needs a skin
        // with LevelIndex 3. The lower bound of 2 means the first island cannot have a skin of
        // this kind: its skin would need LevelIndex 1.
        if (skin->UnlockType() != UnlockType::LevelAndAdvertising ||
            skin->LevelIndex() != static_cast<int>(index) + 1 || skin->LevelIndex() < 2)
            problem("{}: the island's skin {} is not won on this island", name, NameOf(skin->SkinType()));
    }

    const auto& steps = GameDataManager::UnlockSettings.UnlockSettings();
    // The first island is open without a step, so 15 islands need 14 steps. Additional steps are
    // not reported.
    if (steps.size() + 1 < locations.size())
        problem("{} islands have only {} unlock steps", locations.size(), steps.size());
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const auto& targets = steps[step].FoodsSettingsForOpenLocation();
        if (targets.empty() || targets.size() > 3)
            problem("unlock step {} has {} targets", step, targets.size());
        // Step 0 searches the first island, step 1 the first two, and so on. The minimum keeps the
        // range inside the list when there are more steps than islands.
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
            // A target count of 0 or less gives the same message as a fruit that does not grow
            // yet.
            if (!canBeHad || target.FoodCount() <= 0)
                problem("unlock step {}: {} {} cannot be had yet", step, target.FoodCount(), NameOf(target.FoodType()));
        }
    }

    // Head, body, tail and icon need four different paths that contain the skin's name. The loop
    // takes pointers, so no path is copied.
    for (const SkinSettings& skin : skins) {
        const std::string type = NameOf(skin.SkinType());
        for (const std::string* path :
             {&skin.Head().Path(), &skin.Body().Path(), &skin.Tail().Path(), &skin.SkinIcon().path})
            checkPath(*path, type, type);
        // Random skins are the one kind excused from an ad count. A skin owned from the start is
        // not excused if its unlock type is another one.
        if (skin.UnlockType() != UnlockType::Random && skin.AvdCountForUnlock() <= 0)
            problem("{}: no number of ads unlocks the skin", type);
    }
    // Both halves are needed: a skin owned from the start may exist while the selected one is a
    // different, locked skin. The count calls UnlockFromStart on each entry as its projection.
    if (std::ranges::count(skins, true, &SkinSettings::UnlockFromStart) == 0 || !GameDataManager::CurrentSkin->Unlocked)
        problem("the player starts with a skin that is not owned");

    std::set<BoostType> boosts;
    for (const Snake::BoostSettings& boost : GameDataManager::BoostSettings) {
        const std::string type = NameOf(boost.BoostType());
        // The insert is part of the condition: it reports a type seen before, and is not reached
        // for None, which is reported already.
        if (boost.BoostType() == BoostType::None || !boosts.insert(boost.BoostType()).second || boost.BoostTime() <= 0)
            problem("the boost {} is there twice, is no boost or runs for no time", type);
        // The two shop icons and the game icon must differ from one another, since checkPath also
        // refuses a repeated path.
        for (const Sprite* icon :
             {&boost.BoostIconForShop(), &boost.InactiveBoostIconForShop(), &boost.BoostIconForGame()})
            checkPath(icon->path, type, type);
    }

    const std::vector<std::string>& names = GameDataManager::names.NamesForSnake();
    // The set drops repeated names, so a long list that repeats a few of them does not pass. What
    // matters is how many differ, compared with the most rivals found above.
    if (std::set(names.begin(), names.end()).size() < mostRivals)
        problem("{} different rival names cannot name {} rivals at once", names.size(), mostRivals);
    if (GameDataManager::BonusLevelSettings.NeedAmountFruits() <= 0 ||
        GameDataManager::BonusLevelSettings.CoinsAmount() <= 0)
        problem("the bonus level is free or empty");
    for (const SpecialBoostSettings& boost : GameDataManager::SpecialBoostsSettings) {
        if (!boost.SpecialBoost() || boost.BoostTime() <= 0)
            problem("the special boost {} has no pickup or no time", boost.SpecialBoost().Path());
    }

    // Tells whether a fruit grows on one of the first given number of islands: 1 asks about the
    // first island, locations.size() about the whole game.
    const auto growsOn = [&locations](FoodType type, std::size_t islands) {
        return std::any_of(locations.begin(),
                           locations.begin() + static_cast<long>(std::min(islands, locations.size())),
                           [type](const LocationSettings& island) {
                               return std::ranges::any_of(
                                   island.FoodsSettingsForLocation(),
                                   [type](const FoodsSettingsForLocation& food) { return food.FoodType() == type; });
                           });
    };
    for (std::size_t index = 0; index < ChallengeManager::challenges.size(); ++index) {
        const Challenge& challenge = *ChallengeManager::challenges[index];
        const std::string& name = challenge.Name();
        // A range that starts below one step could be rounded down to a target of 0. For
        // 04PlayTime a start of 100 is less than its step, so the row that sets it expects a
        // report.
        const int step = Challenge::StepOf(challenge.ChallengeType());
        if (challenge.ActionsAmountFrom() < step || challenge.ActionsAmountTo() < challenge.ActionsAmountFrom())
            problem("the challenge {} can draw a target of 0, or has an empty range", name);
        if (challenge.RewardCoins() <= 0 || challenge.Description().empty())
            problem("the challenge {} pays nothing or says nothing", name);
        // Stays empty for other challenge types. The type is checked before the static_cast,
        // because the cast itself checks nothing and is valid only for a ChallengeCollectFruits.
        std::optional<FoodType> fruit;
        if (challenge.ChallengeType() == ChallengeType::CollectSpecificFruit)
            fruit = static_cast<const ChallengeCollectFruits&>(challenge).FoodType();
        if (fruit && !growsOn(*fruit, locations.size()))
            problem("the challenge {} asks for {}, which grows nowhere", name, NameOf(*fruit));
        const bool aboutSkins = challenge.ChallengeType() == ChallengeType::UnlockCommonSkin ||
                                challenge.ChallengeType() == ChallengeType::UnlockRareSkin ||
                                challenge.ChallengeType() == ChallengeType::UnlockEpicSkin;
        // Only the first challenge in the list has this rule: it must not ask for a skin, and a
        // fruit it names must grow on the first island. Later ones may name a fruit from whichever
        // island.
        if (index == 0 && (aboutSkins || (fruit && !growsOn(*fruit, 1))))
            problem("the first challenge {} cannot be done on the first island", name);
    }

    if (EventManager::Events.empty())
        problem("there is no weekly event");
    for (const EventSettings& event : EventManager::Events) {
        // The else matters: front() is reached only with three or more rewards, so an empty list
        // is not read. More than three rewards pass.
        if (event.Rewards().size() < 3)
            problem("the event {} has {} rewards, not three", event.Name(), event.Rewards().size());
        else if (!event.Rewards().front().Skin())
            problem("the event {} has no skin as its first prize", event.Name());
        if (event.EventMinutesTime() <= 0)
            problem("the event {} lasts no time", event.Name());
    }
    int firstIslandTasks = 0;
    for (const EventTask& task : EventManager::Tasks) {
        // Begins true and turns false at the first component that does not grow on the first
        // island. A task of Apple and Banana keeps it true; adding Sushi makes it false.
        bool firstIslandOnly = true;
        for (const Scripts::UI::Event::TaskComponent& component : task.TaskComponents()) {
            if (component.Count() <= 0 || !growsOn(component.FoodType(), locations.size()))
                problem("the event task {}: {} {} cannot be had", task.Name(), component.Count(),
                        NameOf(component.FoodType()));
            firstIslandOnly = firstIslandOnly && growsOn(component.FoodType(), 1);
        }
        // A task without components would still have the flag true, so it is excluded here. The
        // conditional applies to the whole && expression.
        firstIslandTasks += firstIslandOnly && !task.TaskComponents().empty() ? 1 : 0;
    }
    // The first event shows the second task that the first island's fruit can fill.
    if (firstIslandTasks < 2)
        problem("only {} event tasks can be done on the first island", firstIslandTasks);
    const Curve& curve = EventManager::enemyProgressionEvent.Progression();
    // An empty curve needs its own test, because any_of over no keys is false. A key of exactly
    // 0.1f passes; 0.05 is reported.
    if (curve.keys.empty() ||
        std::ranges::any_of(curve.keys, [](const Keyframe<float>& key) { return key.value < 0.1f; }))
        problem("the rivals' curve falls below 0.1, so rivals would lose fruit");

    const auto& notifications = GameDataManager::NotificationsSettings;
    if (notifications.DefaultNotifications().empty() || notifications.DefaultNotifications().size() > 3)
        problem("there are {} general notification texts, not one to three",
                notifications.DefaultNotifications().size());
    return problems;
}

TEST(ShippedTuning, NothingInItBreaksPlay) {
    Phone phone;
    // LaunchEngine is used because TuningProblems initializes the managers itself and has to catch
    // their DataError. When the list is not empty, the matcher prints its lines as the failure.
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
        // One fewer than the islands, as the first is open from the start.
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
            // A set drops repeats, so equal sizes prove that the island lists no fruit twice.
            EXPECT_EQ(kinds.size(), island.FoodsSettingsForLocation().size()) << island.LocationName();
            EXPECT_THAT(kinds.size(), testing::AllOf(testing::Ge(2u), testing::Le(3u))) << island.LocationName();
            EXPECT_THAT(all, testing::AllOf(testing::Ge(300), testing::Le(450))) << island.LocationName();
            EXPECT_THAT(island.EnemiesCount(), testing::AllOf(testing::Ge(3), testing::Le(7)));
            grown.insert(kinds.begin(), kinds.end());
        }
        EXPECT_EQ(grown.size(), 19u);
        // Indexing a missing pair creates it with 0, so a kind that has vanished fails its count
        // below instead of throwing.
        std::map<std::pair<SkinRarityType, UnlockType>, int> kinds;
        for (const SkinSettings& skin : GameDataManager::SkinsSettings) {
            if (!skin.UnlockFromStart())
                ++kinds[{skin.SkinRarityType(), skin.UnlockType()}];
        }
        // The inner parentheses are required: the preprocessor does not treat brackets or braces
        // as grouping and would split the macro's arguments at the comma. The five counts add up
        // to 19, which leaves one of the 20 skins as the player's first.
        EXPECT_EQ((kinds[{SkinRarityType::Common, UnlockType::Random}]), 5);
        EXPECT_EQ((kinds[{SkinRarityType::Rare, UnlockType::Random}]), 3);
        EXPECT_EQ((kinds[{SkinRarityType::Rare, UnlockType::LevelAndAdvertising}]), 4);
        EXPECT_EQ((kinds[{SkinRarityType::Epic, UnlockType::Advertising}]), 4);
        EXPECT_EQ((kinds[{SkinRarityType::Event, UnlockType::Advertising}]), 3);

        ChallengeManager::Initialize();
        std::set<ChallengeType> challengeKinds;
        for (const auto& challenge : ChallengeManager::challenges)
            challengeKinds.insert(challenge->ChallengeType());
        // As many different types as the enum has values, so each type has at least one challenge.
        EXPECT_EQ(challengeKinds.size(), static_cast<std::size_t>(CountOf<ChallengeType>));
        EventManager::Initialize();
        ASSERT_EQ(EventManager::Events.size(), 3u);
        for (const EventSettings& event : EventManager::Events) {
            EXPECT_EQ(event.EventTime(), std::chrono::days(7)) << event.Name();
            // Skin() is dereferenced without a test here; that the first prize is a skin is what
            // TuningProblems checks.
            EXPECT_EQ(event.Rewards().front().Skin()->SkinRarityType(), SkinRarityType::Event) << event.Name();
        }
        EXPECT_GE(EventManager::Tasks.size(), 10u);
    });
}

// One row of the table: a single change to a shipped file and a piece of the message it must
// cause.
struct Breakage {
    // Becomes part of the test's name, so GoogleTest requires it to be unique and made of letters,
    // digits and underscores.
    const char* name;
    // Written without ".json", which the test adds both when reading the file and when replacing
    // it.
    const char* file;
    std::function<void(nlohmann::json&)> change;
    const char* problem;
};

class BrokenTuning : public testing::TestWithParam<Breakage> {};

TEST_P(BrokenTuning, IsFound) {
    const Breakage& breakage = GetParam();
    // The shipped file is the starting point, so apart from the row's change the tuning stays as
    // it ships.
    nlohmann::json tuning = nlohmann::json::parse(
        std::ifstream(PhoneSettings::BuiltResourceFolder() / (std::string(breakage.file) + ".json")));
    breakage.change(tuning);
    Phone phone;
    // The replacement has to be in place before the launch, since the tuning is read during it.
    phone.ReplaceResource(std::string(breakage.file) + ".json", tuning.dump());
    // Contains allows other lines too, because one change can break more than one rule.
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
                     // Step 0 may ask only for the first island's fruit, and Sushi does not grow
                     // there.
                     tuning["unlockSettings"][0]["foodsSettingsForOpenLocation"][0]["foodType"] = "Sushi";
                 },
                 "Sushi cannot be had yet"},
        Breakage{"StepOfFourTargets", "Unlock New Location Settings",
                 [](nlohmann::json& tuning) {
                     // A reference, so the additions below change the document itself. This step
                     // ships with two targets; two more make four, one above the limit.
                     auto& targets = tuning["unlockSettings"][3]["foodsSettingsForOpenLocation"];
                     targets.push_back({{"foodType", "Apple"}, {"foodCount", 10}});
                     targets.push_back({{"foodType", "Banana"}, {"foodCount", 10}});
                 },
                 "unlock step 3 has 4 targets"},
        Breakage{"StepWithoutTargets", "Unlock New Location Settings",
                 [](nlohmann::json& tuning) {
                     // The key stays with an empty array, so the file still loads and the report
                     // comes from the count of targets.
                     tuning["unlockSettings"][5]["foodsSettingsForOpenLocation"] = nlohmann::json::array();
                 },
                 "unlock step 5 has 0 targets"},
        Breakage{"TooFewSkinsForTheRivals", "Locations Settings",
                 [](nlohmann::json& tuning) { tuning["locations"][4]["enemiesCount"] = 20; },
                 "20 rivals need more skins"},
        Breakage{"IslandSkinNotRare", "Locations Settings",
                 [](nlohmann::json& tuning) { tuning["locations"][2]["skinSettings"] = "Skins Settings/Kong"; },
                 "Kong is not rare"},
        Breakage{"FoodPathOfAnotherFood", "Foods Settings",
                 [](nlohmann::json& tuning) { tuning["foods"][1]["foodGameObject"] = "Foods/Apple"; },
                 "does not name Banana"},
        Breakage{"EventWithTwoRewards", "Events Settings/Week2",
                 [](nlohmann::json& tuning) { tuning["rewards"].erase(2); }, "Week2 has 2 rewards"},
        Breakage{"ChallengeRangeRoundingToZero", "Challenges Settings/04PlayTime",
                 [](nlohmann::json& tuning) { tuning["actionsAmountFrom"] = 100; },
                 "04PlayTime can draw a target of 0"},
        Breakage{"FirstChallengeOfAnotherIslandsFruit", "Challenges Settings/01CollectAnyFruit",
                 [](nlohmann::json& tuning) {
                     // Both keys must change, because the fruit is looked at only for
                     // CollectSpecificFruit. The file is the first in the list, so the
                     // first-island rule applies to it.
                     tuning["challengeType"] = "CollectSpecificFruit";
                     tuning["foodType"] = "Sushi";
                 },
                 "cannot be done on the first island"},
        Breakage{"RivalCurveBelowATenth", "Enemy Progression Event Settings",
                 [](nlohmann::json& tuning) { tuning["progression"][0][1] = 0.05; }, "falls below 0.1"}),
    [](const testing::TestParamInfo<Breakage>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Zorvek::Tests
