#include "game/Scripts/Game/Snake/BodyController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "framework/Scripts/Utilities/Tags.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Events/MoveCameraAwayEvent.h"
#include "game/Scripts/Game/Snake/Body.h"
#include "game/Scripts/Game/Snake/Bone.h"
#include "game/Scripts/Game/Snake/EnemyController.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zorvek::Scripts::Game::Snake {

namespace {
// Seconds between two drools, and between two buzzes of eating.
constexpr float DroolCooldown = 0.5f;
constexpr float EatingVibrationCooldown = 0.3f;
} // namespace

BodyController::BodyController(const Settings& settings)
    : percentText(settings.percentText), animationCurve(settings.animationCurve), cloudsFx(settings.cloudsFx),
      targetForFood(settings.targetForFood), headTrigger(settings.headTrigger), headCollider(settings.headCollider),
      foodTrigger(settings.foodTrigger), playerSnakeCollider(settings.playerSnakeCollider),
      percentPanel(settings.percentPanel), directionPanel(settings.directionPanel),
      snakeDroolingParticles(settings.snakeDroolingParticles), fruitPitchController(settings.fruitPitchController),
      coinPitchController(settings.coinPitchController), enemyController(settings.enemyController),
      _crown(settings.crown) {}

bool BodyController::IsPlayer() const {
    return skinSettings && GameDataManager::CurrentSkin &&
           skinSettings->SkinType() == GameDataManager::CurrentSkin->SkinType();
}

void BodyController::SetData(std::string newSnakeName, UI::SnakeData& newSnakeData,
                             const SkinSettings& newSkinSettings) {
    snakeName = std::move(newSnakeName);
    snakeData = newSnakeData;
    skinSettings = &newSkinSettings;
    newSnakeData.SnakeName = snakeName;
    newSnakeData.Level = 1;
}

void BodyController::Initialize() {
    percentText->SetText(fmt::format("Lv{}\n{}", 1, snakeName));
    positions.push_back(Object().Position());
    directions.push_back(Object().Forward());
    _crown->SetLocalScale(0);
    LoadSnakeSettings();
    myCoroutine = StartRoutine(MoveBody());
}

void BodyController::AddBody() {
    const bool isPlayer = IsPlayer();
    if (isPlayer)
        PubSubManager::Publish(Events::MoveCameraAwayEvent{.CanMoveAway = true});
    if (isPlayer && canByAnimated)
        StartRoutine(GrowPulse());

    Body& segment = Instantiate<Body>(bodyGameObject);
    bodySegments.emplace_back(segment);
    const SceneObject& last = bones.empty() ? Object() : *bones.back();
    // Its first bone stays where the last one before it is; drawn by that one, the two swell as one in a grow pulse.
    if (!bones.empty())
        segment.SkinnedMeshRenderer().JoinTo(*bones.back());
    const Vector3 startForward = last.Forward();
    const Vector3 startPosition = last.Position();
    for (std::size_t index = 0; index < Body::BoneCount; ++index) {
        SceneObject& bone = *segment.Bones()[index];
        bone.SetForward(startForward);
        bone.SetPosition(startPosition);
        if (isPlayer) {
            bone.SetTag(Brantel::Scripts::Utilities::Tags::PlayerBody);
        } else if (enemyController) {
            bone.Add<Bone>().SetData(*enemyController);
        } else {
            Log::Error("Error?");
        }
        bones.emplace_back(bone);
        if (index != 0) {
            positions.push_back(bone.Position());
            directions.push_back(bone.Forward());
        }
        segment.BodyColliders()[index]->SetEnabled(true);
    }
    if (speedBoostIsActive)
        ActivateSpeedBoostEffect();
}

Routine BodyController::MoveBody() {
    while (true) {
        co_await PhysicsStep();
        TrailStep();
    }
}

void BodyController::TrailStep() {
    // A rival that died with nobody to place it again has no trail until it is rebuilt.
    if (positions.empty())
        return;
    const Vector3 root = Object().Position();
    direction = root - positions.front();
    distance = Length(direction);
    if (distance > maxDistance) {
        // At most one point a step, however far the root went: the bones catch up over the next steps.
        const Vector3 unit = Normalized(direction);
        const Vector3 newest = positions.front() + unit * maxDistance;
        positions.pop_back();
        positions.insert(positions.begin(), newest);
        directions.pop_back();
        directions.insert(directions.begin(), unit);
        distance -= maxDistance;
    }
    value = distance / maxDistance;
    // Between the older (0) and the newer (1) of each bone's two points, so the bones glide without jumps.
    const float t = Clamp01(value);

    // The bones lie all over memory: those of the segment three ahead are asked for while this one is placed, their
    // colliders and the lists of what lies below them two ahead, once the bones have come, and what lies below them
    // (the sparks over the middle bone) a segment ahead, once the lists have.
    enum class Ask { Bones, Watchers, Below };
    const auto ask = [this](std::size_t segment, Ask what) {
        for (std::size_t m = 0; m < Body::BoneCount && 5 * segment + m < bones.size(); ++m) {
            const SceneObject* bone = bones[5 * segment + m].Get();
            if (!bone)
                continue;
            if (what == Ask::Bones)
                bone->PrefetchPose();
            else if (what == Ask::Watchers)
                bone->PrefetchMoveWatchers();
            else
                bone->PrefetchChildren();
        }
    };
    for (std::size_t k = 0; k < bodySegments.size(); ++k) {
        const std::size_t j = 4 * k;
        ask(k + 3, Ask::Bones);
        ask(k + 2, Ask::Watchers);
        ask(k + 1, Ask::Below);
        SceneObject& first = *bones[5 * k];
        const SceneObject& joint = k == 0 ? Object() : *bones[5 * k - 1];
        first.SetPositionAndForward(joint.Position(), joint.Forward());
        for (std::size_t m = 1; m < Body::BoneCount; ++m) {
            SceneObject& bone = *bones[5 * k + m];
            bone.SetPositionAndForward(positions[j + m] + (positions[j + m - 1] - positions[j + m]) * t,
                                       directions[j + m] + (directions[j + m - 1] - directions[j + m]) * t);
        }
    }
    if (SceneObject* tailObject = tailTransform.Get()) {
        const SceneObject& end = bones.empty() ? Object() : *bones.back();
        tailObject->SetPositionAndForward(end.Position(), end.Forward());
    }
    // The bones' colliders, while the bones are fresh in memory.
    Physics::SyncTransforms();
}

void BodyController::OnFrame() {
    ActivateCrown();
    const float delta = Time::Delta();
    if (!canDrooling) {
        timerForDrooling -= delta;
        if (timerForDrooling <= 0) {
            timerForDrooling = DroolCooldown;
            canDrooling = true;
        }
    }
    if (!canUseEatingVibration) {
        timerForEatingVibration -= delta;
        if (timerForEatingVibration <= 0) {
            timerForEatingVibration = EatingVibrationCooldown;
            canUseEatingVibration = true;
        }
    }
    if (IsPlayer()) {
        if (GameDataManager::RainbowBallBoostIsActive)
            timeForSpecialBoostEffect += delta;
        else
            timeForSpecialBoostEffect = 0;
    }
}

void BodyController::ShowClouds(Vector3 position) {
    if (!cloudsFx)
        return;
    Instantiate(cloudsFx, {.position = position, .rotation = NoRotation}).DestroyAfter(1);
}

void BodyController::UpdateLabel() {
    percentText->SetText(fmt::format("Lv{}\n{}", _level, snakeName));
    if (UI::SnakeData* record = snakeData.Get())
        record->Level = _level;
}

void BodyController::UpdateLevel(int level) {
    _level = level;
    UpdateLabel();
}

} // namespace Zorvek::Scripts::Game::Snake
