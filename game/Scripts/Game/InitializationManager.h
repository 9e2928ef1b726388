// The level's set-up in the game scene. When the scene loads it builds one level: it counts the start, sets the
// ambient light, builds the island (the current one, or a drawn one for the bonus level), sets the player's snake on a
// spawn point with the camera on it, and then keeps the island filled while the level runs: fruit or coins one a
// physics step, the rivals once the first-play tutorial is done, a special boost 20 s after the last one is gone,
// waves of extra fruit once the snakes have grown, and a dead rival set down again somewhere free.
//
// Placements write ground points as the local positions of children of this object, so it stands at the world
// origin, unturned and unscaled.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "game/Scripts/Game/Events/ReviveSnakeEvent.h"
#include "game/Scripts/Game/SnakeData.h"

#include <optional>
#include <vector>

namespace Zorvek::Scripts::UI {
class LevelScreen;
}

namespace Zorvek::Scripts::Game {

class CameraController;

class InitializationManager : public Behaviour {
public:
    // What the scene wires.
    struct Settings {
        Required<Game::CameraController> cameraController;
        // A placement of food, a coin or a special boost must not touch these.
        LayerMask layerForFoods;
        // What food and coins must not touch once a spot is hard to find.
        LayerMask easyLayerForFoods;
        // A rival's placement must not touch these.
        LayerMask layerForSnakes;
        // Every placement must find this below it.
        LayerMask layerGround;
        // The ambient light of the first five islands, and of the rest.
        Color tropicaSkyColor, tropicaEquatorColor, tropicaGroundColor;
        Color desertSkyColor, desertEquatorColor, desertGroundColor;
    };

    // Half the side of the square round the origin in which spots are looked for.
    static constexpr float LocationSize = 30;
    // Probes start this high and look this far down, with a sphere of this radius.
    static constexpr float ProbeHeight = 20;
    static constexpr float ProbeLength = 50;
    static constexpr float ProbeRadius = 0.5f;
    // From this try on, food and coins only keep clear of the relaxed layers.
    static constexpr int RelaxedFromTry = 30;
    // How far above the ground a pickup and a special boost are set.
    static constexpr float PickupHeight = 0.25f;
    static constexpr float SpecialBoostHeight = 1;
    // A rival starts more than this far from the player.
    static constexpr float EnemyDistanceFromPlayer = 15;
    // A rival starts at least this far from every other snake's root. The rivals of a level are made in one frame
    // and grow their bodies only when they start, so the probe cannot see the ones made just before; this keeps a
    // fresh rival's head off another's new tail, which would kill it on its first step.
    static constexpr float EnemyDistanceFromSnakes = 5;
    // Tries of one spot search. A probe that misses the ground or touches something is ordinary, so there are many.
    static constexpr int MaxSpotTries = 2000;
    // The islands drawn for the bonus level: the first five, or from the eleventh on.
    static constexpr int BonusFirstRange = 5;
    static constexpr int BonusSecondRangeStart = 10;
    // Islands below this index have the tropical ambient light.
    static constexpr int TropicaLocations = 5;
    // The extra fruit come once the snakes' levels add up to more than this, in this many waves this far apart.
    static constexpr int ExtraFruitLevelSum = 20;
    static constexpr int ExtraFruitWaves = 20;
    static constexpr float ExtraFruitWaveInterval = 5;
    // A wave adds this share of each of the island's foods.
    static constexpr int ExtraFruitDivisor = 10;
    // Seconds between one special boost gone and the next.
    static constexpr float SpecialBoostInterval = 20;
    // Seconds between two looks at whether the tutorial is done.
    static constexpr float TutorialPoll = 1;

    // Seconds that the special boost on the island, or the one taken last, lasts.
    static inline float CurrentSpecialBoostTime = 0;

    explicit InitializationManager(const Settings& settings);

    // The in-level screen that keeps the ranking records; set in the scene. The set-up is made before the screen, so
    // that it starts first and the screen's first ranking finds the player's record.
    Ref<UI::LevelScreen> uiGameManager;

    // The island's spawn points.
    const std::vector<Ref<SceneObject>>& SpawnPoints() const { return spawnPoints; }
    // The player's root first, then the rivals' in the order they came.
    const std::vector<Ref<SceneObject>>& SnakesTransforms() const { return snakesTransforms; }
    // The same order.
    const std::vector<Ref<UI::SnakeData>>& SnakesData() const { return snakesData; }
    // The index of the built island among the locations.
    int IslandIndex() const { return islandIndex; }
    SceneObject* Island() const { return island.Get(); }
    // The island's fruit or coins are still being laid out.
    bool IsSpawningPickups() const { return pickupSpawning.IsRunning(); }
    // Pickups for which no spot was found.
    int SkippedPickups() const { return skippedPickups; }

    // A free spot for the rival `placing` (null for one not yet made): the probe's start above ground that is clear
    // of snakes, far enough from the player and from the other snakes' roots.
    Vector3 GetFreeSpawnPosition(const SceneObject* placing = nullptr);
    void SpawnEnemies(std::vector<int> freeSkinIndexes);
    void SpawnSpecialBoost();
    void ReviveEnemySnake(const Events::ReviveSnakeEvent& data);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void BuildIsland(int index);
    void SetAmbientLight();
    int DrawBonusIsland() const;
    // Creates the pickup under this object and places it; false, with the copy destroyed, when no spot was found.
    bool SpawnPickup(const Template& pickup);
    std::optional<Vector3> FindPickupSpot();
    std::vector<int> FreeSkinIndexes() const;
    bool IsNearAnotherSnake(Vector3 ground, const SceneObject* placing) const;
    int LevelsSum() const;

    Routine SpawnFoods();
    Routine SpawnCoins();
    Routine CheckTotalPercent();
    Routine SpawnAdditionalFruits();
    Routine SpawnSpecialBoostTimer();
    Routine WaitingForTheTutorialToComplete(std::vector<int> freeSkinIndexes);

    Required<Game::CameraController> cameraController;
    LayerMask layerForFoods;
    LayerMask easyLayerForFoods;
    LayerMask layerForSnakes;
    LayerMask layerGround;
    Color tropicaSkyColor, tropicaEquatorColor, tropicaGroundColor;
    Color desertSkyColor, desertEquatorColor, desertGroundColor;
    std::vector<Ref<SceneObject>> spawnPoints;
    std::vector<Ref<SceneObject>> snakesTransforms;
    std::vector<Ref<UI::SnakeData>> snakesData;

    Ref<SceneObject> island;
    int islandIndex = 0;
    RoutineHandle pickupSpawning;
    bool pickupsStarted = false;
    int skippedPickups = 0;
};

} // namespace Zorvek::Scripts::Game
