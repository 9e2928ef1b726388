// The body of one snake, the player's or a rival's. The steering component beside it moves and turns the root; the
// body lays a trail of points behind the root and glides its segments' bones along it every physics step. It also
// keeps what the snake ate, its level and label, its ranking record, its looks and its crown, and carries out deaths,
// lost lives and revives.
//
// The body is the player's exactly when its skin is of the type of the current skin; rivals always get other types.
#pragma once

#include "engine/effects/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Curve.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/text/WorldLabel.h"
#include "framework/Scripts/Systems/AudioSystem/CustomAudioPitchController.h"
#include "framework/Scripts/Systems/GameStateSystem/GameStateManager.h"
#include "game/Scripts/Game/Data/LocationProgress.h"
#include "game/Scripts/Game/Data/SkinSettings.h"
#include "game/Scripts/Game/SnakeData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zorvek::Scripts::Game {
class Food;
class Coin;
} // namespace Zorvek::Scripts::Game

namespace Zorvek::Scripts::Game::Snake {

class Body;
class Head;
class Tail;
class EnemyController;

class BodyController : public Behaviour {
public:
    // What the snake's template wires.
    struct Settings {
        // Above the snake: its level and name.
        Required<WorldLabel> percentText;
        // Profile of the grow pulse along the body, over 0..1 from head to tail.
        Curve animationCurve;
        // Played at the mouth as the snake eats, at most once in half a second.
        std::vector<Ref<ParticleSystem>> snakeDroolingParticles;
        // A puff shown where the snake appears, shrinks or dies; none when empty.
        Template cloudsFx;
        // The mouth point that pickups fly to.
        Required<SceneObject> targetForFood;
        // Hidden while the player is dead.
        Required<SceneObject> headTrigger;
        // Hidden while the snake is dead.
        Required<SceneObject> headCollider;
        // Tagged "FoodTrigger": what pickups react to.
        Required<SceneObject> foodTrigger;
        Required<CapsuleCollider> playerSnakeCollider;
        Required<SceneObject> percentPanel;
        Required<SceneObject> directionPanel;
        // The player's eating sounds: fruit climbs in pitch with quick repeats; none when empty.
        Ref<CustomAudioPitchController> fruitPitchController;
        Ref<CustomAudioPitchController> coinPitchController;
        // The rival's steering component on the same root; empty on the player's template.
        Ref<Snake::EnemyController> enemyController;
        // The leader's crown above the head.
        Required<SceneObject> crown;
    };

    // Foods per segment.
    static constexpr int needFoodForAddBody = 7;
    // World units between trail points; a segment covers four of them.
    static constexpr float maxDistance = 0.2f;
    // Foods per level.
    static constexpr int FoodsPerLevel = 5;
    // The head's trigger that snaps the jaw, the legs' trigger that paddles them and the legs' pace.
    static constexpr std::string_view IsEating = "isEating";
    static constexpr std::string_view IsRun = "isRun";
    static constexpr std::string_view Speed = "speed";
    // The legs' pace while sprinting and while not.
    static constexpr float SprintLegsSpeed = 2.25f;
    static constexpr float WalkLegsSpeed = 1.5f;

    explicit BodyController(const Settings& settings);

    // Set-up and the trail (BodyController.cpp).

    // Right after the snake is made: its name, its ranking record (its level becomes 1) and its skin.
    void SetData(std::string snakeName, UI::SnakeData& snakeData, const SkinSettings& skinSettings);
    // When the steering component first becomes active: the first trail point, the skin's parts, the first segment,
    // and the trail routine.
    void Initialize();
    // Appends one segment at the tail end.
    void AddBody();
    bool IsPlayer() const;
    SceneObject& TargetForFood() const { return *targetForFood; }

    // Eating, growth and the sprint cost (BodyControllerEating.cpp).

    // The bite, as a pickup starts its pull into the mouth.
    void Eating();
    // A food that reached the mouth; `canEatingAnimation` is false for one eaten out of the camera's sight.
    void SetFood(Food& food, bool canEatingAnimation);
    void SetCoin(Coin& coin);
    // Each frame while the player sprints: drops one held food every 0.2 s; false once there is nothing to drop.
    bool UseSpeedBoost();
    void PutFood();
    // Removes the last segment.
    void RemoveBody();
    // What this level earned so far. Changes nothing.
    LocationProgress CalculateFoods() const;

    // Death, lives and revive (BodyControllerDeath.cpp).

    // A rival's death rebuilds it elsewhere before this returns; the player's hides the snake until a revive.
    void DestroySnake();
    void DeactivateSnake();
    void ActivateSnake();
    void ActivateDeactivateFoodsCollider(bool isActive);
    // A life lost with lives left: one segment and level 1, in the same place.
    void UseImmortalBonus();
    // After a watched revive ad: the level and length the player died with.
    void RevivePlayer();
    // A rival's respawn, once the root stands at its new place.
    void ReloadSnakeSettings();
    // The level ends for the player, as complete or failed; only the first call of a level counts.
    void GameOver(GameState gameState);

    // Looks and the crown (BodyControllerLooks.cpp).

    void LoadSnakeSettings();
    void ActivateSpeedBoostEffect();
    void DeactivateSpeedBoostEffect();
    // The blink of a lost life, about one second.
    Routine ShowEffectForImmortalBonus();
    void ActivateCrown();

    // What other parts of level play read.

    int Level() const { return _level; }
    const std::vector<Ref<Game::Food>>& Foods() const { return foods; }
    const std::vector<Ref<Game::Coin>>& Coins() const { return coins; }
    int FoodsForBody() const { return foodsForBody; }
    int CollectedCoinsCount() const { return collectedCoinsCount; }
    const std::vector<Ref<Snake::Body>>& BodySegments() const { return bodySegments; }
    const std::vector<Ref<SceneObject>>& Bones() const { return bones; }
    const std::vector<Vector3>& Positions() const { return positions; }
    const std::vector<Vector3>& Directions() const { return directions; }
    SceneObject* HeadTransform() const { return headTransform.Get(); }
    SceneObject* TailTransform() const { return tailTransform.Get(); }
    Snake::Head* HeadPart() const { return head.Get(); }
    Animator* HeadAnimator() const { return animator.Get(); }
    const std::vector<Ref<ParticleSystem>>& DroolingParticles() const { return snakeDroolingParticles; }
    Snake::Tail* TailPart() const { return tail.Get(); }
    const SkinSettings* Skin() const { return skinSettings; }
    const std::string& SnakeName() const { return snakeName; }
    bool SpeedBoostIsActive() const { return speedBoostIsActive; }
    bool CrownActivated() const { return _crownActivated; }
    // Seconds since the rainbow ball began, for the player.
    float TimeForSpecialBoostEffect() const { return timeForSpecialBoostEffect; }

    // Handlers of foods flying into this mouth; a death makes them give up.
    Signal<> deactivateFoods;

protected:
    void OnFrame() override;

private:
    Routine MoveBody();
    void TrailStep();
    Routine GrowPulse();
    void StartShrinkPulse();
    Routine LevelFailed(LocationProgress locationProgress);
    Routine SpecialBoostEffect();
    void ShowClouds(Vector3 position);
    void ScatterFoods();
    void UpdateLevel(int level);
    void UpdateLabel();
    void SetEmission(Color color, bool withLegs, bool withTailEnd);
    // The sprint's sparks on the head, every segment and the tail.
    void PlaySprintEffects(bool isPlaying);
    // The pace of the legs at the head and at the tail, of skins whose legs have a renderer.
    void SetLegsSpeed(float speed);
    // Paddles the legs at the head and at the tail, where there are any.
    void RunLegs();
    // The eating buzz, at most once in 0.3 s.
    void EatingFeedback();
    // The drool, at most once in 0.5 s.
    void Drool();

    Required<WorldLabel> percentText;
    Curve animationCurve;
    Template cloudsFx;
    Required<SceneObject> targetForFood;
    Required<SceneObject> headTrigger;
    Required<SceneObject> headCollider;
    Required<SceneObject> foodTrigger;
    Required<CapsuleCollider> playerSnakeCollider;
    Required<SceneObject> percentPanel;
    Required<SceneObject> directionPanel;
    std::vector<Ref<ParticleSystem>> snakeDroolingParticles;
    Ref<CustomAudioPitchController> fruitPitchController;
    Ref<CustomAudioPitchController> coinPitchController;
    Ref<Snake::EnemyController> enemyController;
    Color newEmissionColor;
    Color defaultEmissionColor;
    Required<SceneObject> _crown;
    // Hidden and kept, in the order eaten.
    std::vector<Ref<Game::Food>> foods;
    // Moves up with each food eaten and down with each dropped; a segment comes at +7 and goes at -7.
    int foodsForBody = 0;
    Ref<SceneObject> headTransform;
    Ref<SceneObject> tailTransform;
    Template bodyGameObject;
    Ref<Snake::Head> head;
    Ref<Snake::Tail> tail;
    // The first segment behind the head first.
    std::vector<Ref<Snake::Body>> bodySegments;
    // Five per segment, in segment order.
    std::vector<Ref<SceneObject>> bones;
    // The trail, newest (nearest the head) first: 1 + 4 per segment.
    std::vector<Vector3> positions;
    // One unit direction per trail point.
    std::vector<Vector3> directions;
    int _level = 1;
    // The head's: its "isEating" clip snaps the jaw.
    Ref<Animator> animator;
    bool canUseEatingVibration = true;
    // Seconds.
    float timerForEatingVibration = 0.3f;
    bool canDrooling = true;
    // Seconds.
    float timerForDrooling = 0.5f;
    Ref<UI::SnakeData> snakeData;
    const SkinSettings* skinSettings = nullptr;
    std::string snakeName;
    // A grow or shrink pulse may start.
    bool canByAnimated = true;
    // Seconds to the next food the sprint drops.
    float speedBoostTimer = 0.2f;
    bool speedBoostIsActive = false;
    // Root position minus the newest trail point, its length less the spacing consumed, and that over the spacing.
    Vector3 direction{};
    float distance = 0;
    float value = 0;
    RoutineHandle myCoroutine;
    RoutineHandle specialBoostEffectCoroutine;
    // Segments at the player's death, regrown on revive.
    int oldBodySegmentsCount = 0;
    float timeForSpecialBoostEffect = 0;
    int collectedCoinsCount = 0;
    // The level's end was handled.
    bool _gameOver = false;
    // Held on the bonus level.
    std::vector<Ref<Game::Coin>> coins;
    bool _crownActivated = false;
};

} // namespace Zorvek::Scripts::Game::Snake
