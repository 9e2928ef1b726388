/*
 * Builds a level and feeds it through routines that run beside each other. OnCreate makes the
 * island and collects its spawn points, OnEnable starts the pickups, and OnStart adds the player,
 * then the rivals, boosts and extra fruit. Every random placement uses the same search: a probe
 * high above the square, a sphere cast for obstacles, then a ray for the ground. The lists of
 * snakes and of their records grow in step with the player at index 0, which the distance checks
 * rely on.
 */
#include "game/Scripts/Game/InitializationManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "framework/Scripts/Systems/AnalyticsSystem/Events/GameplayEvents.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/CameraController.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/SaveKeys.h"
#include "game/Scripts/Game/LevelScreen.h"
#include "game/Scripts/Game/Location.h"
#include "game/Scripts/Game/Snake/BodyController.h"
#include "game/Scripts/Game/Snake/EnemyController.h"

#include <fmt/format.h>

namespace Zorvek::Scripts::Game {

namespace {

using Brantel::Scripts::Systems::AnalyticsSystem::AnalyticsManager;
using Brantel::Scripts::Systems::AnalyticsSystem::Events::LevelStartEvent;

Quaternion RandomTurn() {
    return AngleAxis(Random::Range(0.0f, 360.0f), World::Up);
}

// A point over the square from -30 to 30 on x and z, at height 20. It may lie over a gap or an
// obstacle, so callers must test it and try again.
Vector3 RandomProbe() {
    const float x = Random::Range(-InitializationManager::LocationSize, InitializationManager::LocationSize);
    const float z = Random::Range(-InitializationManager::LocationSize, InitializationManager::LocationSize);
    return {x, InitializationManager::ProbeHeight, z};
}

// Sweeps a sphere rather than a ray, so that an obstacle up to 0.5 to the side of the spot also
// rules it out. From height 20 the sweep goes 50 down, to -30.
bool IsBlocked(Vector3 probe, LayerMask layers) {
    return Physics::SphereCast(probe, InitializationManager::ProbeRadius, -World::Up,
                               InitializationManager::ProbeLength, layers)
        .has_value();
}

// Empty when no ground lies under the probe, for example beyond the island's edge; callers then
// draw another one.
std::optional<Vector3> GroundBelow(Vector3 probe, LayerMask ground) {
    if (const auto hit = Physics::Raycast(probe, -World::Up, InitializationManager::ProbeLength, ground))
        return hit->point;
    return std::nullopt;
}

} // namespace

InitializationManager::InitializationManager(const Settings& settings)
    : cameraController(settings.cameraController), layerForFoods(settings.layerForFoods),
      easyLayerForFoods(settings.easyLayerForFoods), layerForSnakes(settings.layerForSnakes),
      layerGround(settings.layerGround), tropicaSkyColor(settings.tropicaSkyColor),
      tropicaEquatorColor(settings.tropicaEquatorColor), tropicaGroundColor(settings.tropicaGroundColor),
      desertSkyColor(settings.desertSkyColor), desertEquatorColor(settings.desertEquatorColor),
      desertGroundColor(settings.desertGroundColor) {}

void InitializationManager::OnCreate() {
    // Counted before the event below is filled, so that its Count includes this start.
    GameDataManager::IncrementStartsCount();
    const LocationSettings& current = GameDataManager::Locations.at(GameDataManager::CurrentLocationIndex);
    LevelStartEvent start;
    // Indexes start at 0 but reported levels at 1: the island at index 4 is sent as level 5.
    start.Level = GameDataManager::CurrentLocationIndex + 1;
    start.Name = current.LocationName();
    start.Count = GameDataManager::StartsCount;
    start.Difficulty = "medium";
    start.Loop = 1;
    start.Random = false;
    start.Type = "normal";
    AnalyticsManager::SendEvent(start);
    // These flags are static and outlive the scene. A special boost still marked active from the
    // last level would keep SpawnSpecialBoostTimer waiting in this one.
    GameDataManager::RainbowBallBoostIsActive = false;
    GameDataManager::SpecialBoostIsActive = false;
    SetAmbientLight();
    // Paired with OnDestroy, so that the bus does not keep a handler of a destroyed object.
    PubSubManager::RegisterListener<Events::ReviveSnakeEvent>(this, &InitializationManager::ReviveEnemySnake);

    BuildIsland(GameDataManager::BonusLevelSettings.Active ? DrawBonusIsland() : GameDataManager::CurrentLocationIndex);
    CurrentSpecialBoostTime = 0;
}

void InitializationManager::OnEnable() {
    // The fruit or the coins start coming as soon as the component is live, once a level.
    if (pickupsStarted)
        return;
    pickupsStarted = true;
    // The handle is kept because IsSpawningPickups reads the progress from it.
    pickupSpawning = StartRoutine(GameDataManager::BonusLevelSettings.Active ? SpawnCoins() : SpawnFoods());
}

void InitializationManager::OnDestroy() {
    PubSubManager::UnregisterListener<Events::ReviveSnakeEvent>(this, &InitializationManager::ReviveEnemySnake);
}

void InitializationManager::SetAmbientLight() {
    AmbientLight& ambient = AmbientLight::Current();
    if (GameDataManager::CurrentLocationIndex < TropicaLocations) {
        ambient = {.sky = tropicaSkyColor, .equator = tropicaEquatorColor, .ground = tropicaGroundColor};
    } else {
        ambient = {.sky = desertSkyColor, .equator = desertEquatorColor, .ground = desertGroundColor};
    }
}

// The first draw picks a range, the second an island in it. With 15 islands, a first draw of 0 to
// 4 leads to islands 0 to 4, and 5 to 14 leads to islands 10 to 14; 5 to 9 are not drawn. With 10
// or fewer the second range would be empty, so the draw falls back to all of them.
int InitializationManager::DrawBonusIsland() const {
    const int count = static_cast<int>(GameDataManager::Locations.size());
    const int r = Random::Range(0, count);
    if (r < BonusFirstRange)
        return Random::Range(0, std::min(BonusFirstRange, count));
    if (count <= BonusSecondRangeStart) {
        // Too few islands for the second range: the bonus level plays one of those there are.
        Log::Warning("Only {} islands: the bonus level draws from all of them", count);
        return Random::Range(0, count);
    }
    return Random::Range(BonusSecondRangeStart, count);
}

void InitializationManager::BuildIsland(int index) {
    islandIndex = index;
    SceneObject& built =
        Instantiate(GameDataManager::Locations.at(index).LocationGameObject(), {.parent = Object(), .position = {}});
    built.SetLocalPosition({});
    island = built;
    if (const auto* location = built.Get<Location>()) {
        // These points are used in OnStart, so the island has to be built before then. Without a
        // Location the list stays empty and the player starts at the origin.
        for (const Ref<SceneObject>& point : location->SpawnPoints())
            spawnPoints.push_back(point);
    } else {
        Log::Error("Error?");
    }
}

void InitializationManager::OnStart() {
    // The screen is wired by the scene after construction. Both the player and the rivals need a
    // record from it, so without it no snake is made.
    if (!uiGameManager) {
        Log::Error("Error?");
        return;
    }
    Vector3 start{};
    if (spawnPoints.empty()) {
        Log::Warning("Island {} has no spawn point: the player starts in the middle", islandIndex);
    } else {
        start = spawnPoints[Random::IndexIn(spawnPoints)]->Position();
    }
    SceneObject& player =
        Instantiate(GameDataManager::SnakesSettings.PlayerSnakes(), {.position = start, .rotation = RandomTurn()});
    // The player must be added first: GetFreeSpawnPosition measures from index 0, and
    // IsNearAnotherSnake starts at index 1.
    snakesTransforms.emplace_back(player);
    cameraController->Object().SetPosition(Flattened(player.Position()));
    cameraController->SetTarget(player);
    UI::SnakeData& record = uiGameManager->AddPlayerSnakeData();
    player.Require<Snake::BodyController>().SetData(GameDataManager::PlayerName, record, *GameDataManager::CurrentSkin);
    snakesData.emplace_back(record);

    // The bonus level is the player's alone.
    if (GameDataManager::BonusLevelSettings.Active)
        return;

    // Taken once per level; SpawnEnemies then uses the list up, one skin per rival.
    std::vector<int> freeSkinIndexes = FreeSkinIndexes();
    if (SaveManager::Load(SaveKeys::TutorialCompleted, false)) {
        SpawnEnemies(freeSkinIndexes);
        StartRoutine(SpawnSpecialBoostTimer());
    } else {
        // The list is moved into the routine's own parameter, because the local one ends with
        // OnStart while the routine goes on waiting.
        StartRoutine(WaitingForTheTutorialToComplete(std::move(freeSkinIndexes)));
    }
    StartRoutine(CheckTotalPercent());
}

std::vector<int> InitializationManager::FreeSkinIndexes() const {
    std::vector<int> free;
    const auto& skins = GameDataManager::SkinsSettings;
    for (int index = 0; index < static_cast<int>(skins.size()); ++index) {
        // The player's own skin is left out by type, so that no rival is dressed like the player.
        if (skins[index].AvailableForShop && skins[index].SkinType() != GameDataManager::CurrentSkin->SkinType())
            free.push_back(index);
    }
    return free;
}

Routine InitializationManager::WaitingForTheTutorialToComplete(std::vector<int> freeSkinIndexes) {
    while (true) {
        co_await Seconds(TutorialPoll);
        if (SaveManager::Load(SaveKeys::TutorialCompleted, false)) {
            SpawnEnemies(std::move(freeSkinIndexes));
            StartRoutine(SpawnSpecialBoostTimer());
            co_return;
        }
    }
}

// Pickups.

std::optional<Vector3> InitializationManager::FindPickupSpot() {
    // Tries 1 to 29 keep clear of layerForFoods, and from try 30 on only of easyLayerForFoods, so
    // a crowded island still gets its pickups. The limit of 2000 tries keeps a full island from
    // holding the game in this loop.
    for (int attempt = 1; attempt <= MaxSpotTries; ++attempt) {
        const Vector3 probe = RandomProbe();
        if (IsBlocked(probe, attempt < RelaxedFromTry ? layerForFoods : easyLayerForFoods))
            continue;
        if (const auto ground = GroundBelow(probe, layerGround))
            return ground;
    }
    return std::nullopt;
}

bool InitializationManager::SpawnPickup(const Template& pickup) {
    SceneObject& copy = Instantiate(pickup, {.parent = Object()});
    const auto spot = FindPickupSpot();
    if (!spot) {
        ++skippedPickups;
        Log::Warning("No free spot for {} on island {}: left out", pickup.Path(), islandIndex);
        copy.Destroy();
        return false;
    }
    // The ground point is in world space but is written as a local position, which agrees only
    // while this object stands at the origin, unturned and unscaled.
    copy.SetLocalPosition(*spot + World::Up * PickupHeight);
    copy.SetLocalRotation(RandomTurn());
    return true;
}

Routine InitializationManager::SpawnFoods() {
    co_await NextFrame();
    const LocationSettings& location = GameDataManager::Locations.at(GameDataManager::CurrentLocationIndex);
    for (const FoodsSettingsForLocation& listed : location.FoodsSettingsForLocation()) {
        const FoodSettings* food = GameDataManager::GetFoodSettingsByType(listed.FoodType());
        for (int count = 0; count < listed.FoodCount(); ++count) {
            // One pickup a step spreads the searches, which may take many casts each, over time. A
            // food type without settings still uses up its steps but places nothing.
            co_await PhysicsStep();
            if (food)
                SpawnPickup(food->FoodGameObject());
        }
    }
}

Routine InitializationManager::SpawnCoins() {
    co_await NextFrame();
    const BonusLevelSettings& bonus = GameDataManager::BonusLevelSettings;
    for (int count = 0; count < bonus.CoinsAmount(); ++count) {
        co_await PhysicsStep();
        SpawnPickup(bonus.CoinGameObject());
    }
}

int InitializationManager::LevelsSum() const {
    int sum = 0;
    // Adds up the player and the rivals alike; a record that no longer exists counts as nothing.
    for (const Ref<UI::SnakeData>& record : snakesData) {
        if (record)
            sum += record->Level;
    }
    return sum;
}

Routine InitializationManager::CheckTotalPercent() {
    const auto grown = [this] { return LevelsSum() > ExtraFruitLevelSum; };
    // Strictly more than 20: a sum of 20 still waits and 21 starts the waves. The sum is not
    // looked at again, so later losses do not stop them.
    co_await Until(grown);
    for (int wave = 0; wave < ExtraFruitWaves; ++wave) {
        co_await Seconds(ExtraFruitWaveInterval);
        // Each wave runs on its own, so the 5 s between waves do not grow with the time a wave
        // takes to lay out. The first comes 5 s after the threshold is passed and the twentieth
        // after 100 s.
        StartRoutine(SpawnAdditionalFruits());
    }
}

Routine InitializationManager::SpawnAdditionalFruits() {
    const LocationSettings& location = GameDataManager::Locations.at(GameDataManager::CurrentLocationIndex);
    for (const FoodsSettingsForLocation& listed : location.FoodsSettingsForLocation()) {
        const FoodSettings* food = GameDataManager::GetFoodSettingsByType(listed.FoodType());
        // Whole-number division: a food listed 25 times gets 2 more per wave, and one listed fewer
        // than 10 times gets none.
        for (int count = 0; count < listed.FoodCount() / ExtraFruitDivisor; ++count) {
            co_await PhysicsStep();
            if (food)
                SpawnPickup(food->FoodGameObject());
        }
    }
}

// Rivals.

bool InitializationManager::IsNearAnotherSnake(Vector3 ground, const SceneObject* placing) const {
    // Index 0 is the player, whom the caller checks against a longer distance. A rival being
    // placed again is skipped, or its old position would rule out the spots around it.
    for (std::size_t index = 1; index < snakesTransforms.size(); ++index) {
        const SceneObject* other = snakesTransforms[index].Get();
        if (other && other != placing &&
            Distance(Flattened(other->Position()), Flattened(ground)) < EnemyDistanceFromSnakes)
            return true;
    }
    return false;
}

// Returns the probe, at height 20, and not the ground under it, though distances are measured from
// the ground. The first spot more than 15 from the player wins. If all tries give only spots at 9
// and 12, the one at 12 is used; if none is free at all, the point above the origin.
Vector3 InitializationManager::GetFreeSpawnPosition(const SceneObject* placing) {
    const Vector3 player =
        snakesTransforms.empty() || !snakesTransforms[0] ? Vector3{} : snakesTransforms[0]->Position();
    // Should every probe fail, the rival takes the free spot on the ground farthest from the player.
    std::optional<Vector3> best;
    float bestDistance = -1;
    for (int attempt = 0; attempt < MaxSpotTries; ++attempt) {
        const Vector3 probe = RandomProbe();
        if (IsBlocked(probe, layerForSnakes))
            continue;
        const auto ground = GroundBelow(probe, layerGround);
        if (!ground || IsNearAnotherSnake(*ground, placing))
            continue;
        const float distance = Distance(*ground, player);
        if (distance > EnemyDistanceFromPlayer)
            return probe;
        if (distance > bestDistance) {
            bestDistance = distance;
            best = probe;
        }
    }
    Log::Warning("No spot far enough from the player on island {}: a rival starts nearer", islandIndex);
    return best.value_or(Vector3(0, ProbeHeight, 0));
}

void InitializationManager::SpawnEnemies(std::vector<int> freeSkinIndexes) {
    const int count = GameDataManager::Locations.at(GameDataManager::CurrentLocationIndex).EnemiesCount();
    // Ends early when the skins run out: with 8 rivals listed and 5 free skins, 5 are made.
    for (int enemy = 0; enemy < count && !freeSkinIndexes.empty(); ++enemy) {
        const Vector3 spot = GetFreeSpawnPosition();
        SceneObject& rival =
            Instantiate(GameDataManager::SnakesSettings.EnemySnakes(), {.position = spot, .rotation = RandomTurn()});
        // Added at once, so that the search for the next rival in this loop already keeps its
        // distance from this one.
        snakesTransforms.emplace_back(rival);
        const int r = Random::IndexIn(freeSkinIndexes);
        UI::SnakeData& record = uiGameManager->AddSnakeData();
        rival.Require<Snake::BodyController>().SetData(GameDataManager::GetName(), record,
                                                       GameDataManager::SkinsSettings[freeSkinIndexes[r]]);
        snakesData.emplace_back(record);
        // Removing the used skin keeps the rivals different from one another. It comes after
        // SetData, which still reads the index at r.
        freeSkinIndexes.erase(freeSkinIndexes.begin() + r);
    }
}

void InitializationManager::ReviveEnemySnake(const Events::ReviveSnakeEvent& data) {
    SceneObject* rival = data.Transform.Get();
    // The event holds a reference, and the rival may be gone by the time it is handled.
    if (!rival)
        return;
    // Moved before it is revived, so that it does not come to life where it died.
    rival->SetPosition(GetFreeSpawnPosition(rival));
    if (auto* enemy = rival->Get<Snake::EnemyController>()) {
        rival->SetRotation(RandomTurn() * rival->Rotation());
        enemy->ReviveSnake();
    }
}

// Special boosts.

Routine InitializationManager::SpawnSpecialBoostTimer() {
    const auto gone = [] { return !GameDataManager::SpecialBoostIsActive; };
    while (true) {
        // The wait starts when the flag is cleared, so a boost in play delays the next one. When
        // SpawnSpecialBoost places nothing, the flag is false and another try follows 20 s later.
        co_await Until(gone);
        co_await Seconds(SpecialBoostInterval);
        SpawnSpecialBoost();
    }
}

void InitializationManager::SpawnSpecialBoost() {
    const auto& boosts = GameDataManager::SpecialBoostsSettings;
    if (boosts.empty())
        return;
    const SpecialBoostSettings& drawn = boosts[Random::IndexIn(boosts)];
    if (!drawn.SpecialBoost().Exists()) {
        Log::Error("Error?");
        return;
    }
    // Raised before the search and lowered again if it fails; left raised without a boost, it
    // would hold up the timer.
    GameDataManager::SpecialBoostIsActive = true;
    SceneObject& boost = Instantiate(drawn.SpecialBoost());
    CurrentSpecialBoostTime = drawn.BoostTime();
    for (int attempt = 0; attempt < MaxSpotTries; ++attempt) {
        const Vector3 probe = RandomProbe();
        // Unlike pickups, a boost keeps to the strict layers for all its tries.
        if (IsBlocked(probe, layerForFoods))
            continue;
        if (const auto ground = GroundBelow(probe, layerGround)) {
            boost.SetPosition(*ground + World::Up * SpecialBoostHeight);
            boost.SetRotation(RandomTurn());
            return;
        }
    }
    // Nowhere to put it: it is taken back, and the next one comes after the usual wait.
    Log::Warning("No free spot for a special boost on island {}", islandIndex);
    boost.Destroy();
    GameDataManager::SpecialBoostIsActive = false;
}

} // namespace Zorvek::Scripts::Game
