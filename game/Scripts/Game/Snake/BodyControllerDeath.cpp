// What a body does when its snake dies, when the player loses one of several lives, is revived, or a rival respawns,
// and how the level's end is reported.
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Events/LoadLocationProgressEvent.h"
#include "game/Scripts/Game/Events/ReviveSnakeEvent.h"
#include "game/Scripts/Game/Food.h"
#include "game/Scripts/Game/Level/DestroyManager.h"
#include "game/Scripts/Game/Snake/Body.h"
#include "game/Scripts/Game/Snake/BodyController.h"

namespace Zorvek::Scripts::Game::Snake {

namespace {
// How far to either side of its bone a scattered food lands, and how far below it.
constexpr float ScatterSpread = 0.5f;
constexpr float ScatterDepth = 0.25f;
// Seconds between the player's death and the failed level.
constexpr float FailDelay = 1;

// Gives the segment to the level's destroy queue while there is one, and destroys it on the spot
// when there is none.
void Drop(SceneObject& segment) {
    if (DestroyManager* queue = GameDataManager::DestroyManager.Get())
        queue->AddObject(segment);
    else
        segment.Destroy();
}
} // namespace

// Lays the held foods out along the body by pairing each food's index with a bone's. It reads bone
// positions, so it must run before the bones are cleared or their segments dropped. It leaves
// `foods` itself untouched; the caller decides whether the snake still owns them.
void BodyController::ScatterFoods() {
    for (std::size_t index = 0; index < foods.size(); ++index) {
        Food* food = foods[index].Get();
        if (!food)
            continue;
        // Foods beyond the last bone share that bone. With one segment (5 bones) and 8 foods,
        // foods 0 to 4 take bones 0 to 4 and foods 5 to 7 all land around bone 4. With no bones
        // the root's position is used.
        const SceneObject* near = bones.empty() ? &Object() : bones[std::min(index, bones.size() - 1)].Get();
        const Vector3 at = near ? near->Position() : Object().Position();
        const float x = Random::Range(-ScatterSpread, ScatterSpread);
        const float z = Random::Range(-ScatterSpread, ScatterSpread);
        SceneObject& object = food->Object();
        object.Show();
        object.SetPosition(at + Vector3(x, -ScatterDepth, z));
        object.Rotate(AngleAxis(Random::Range(0.0f, 360.0f), World::Up));
        food->Jump();
    }
}

// The shared part runs first: foods in flight give up, held foods scatter and segments go. Then
// the paths split. The player keeps foods, level and growth counter for a revive, while a rival is
// reset to nothing and announced for a respawn.
void BodyController::DestroySnake() {
    deactivateFoods();
    // The handlers belong to pickups that have just been told to give up, so they are dropped to
    // keep a later death from calling them again.
    deactivateFoods.Clear();
    ShowClouds(headTransform ? headTransform->Position() : Object().Position());
    ScatterFoods();
    // Stops the pulses before the segments go, so that no tween is left driving a bone of a
    // destroyed segment.
    Tweens::Kill(bones);
    for (const Ref<Body>& segment : bodySegments) {
        if (Body* body = segment.Get())
            Drop(body->Object());
    }
    if (IsPlayer()) {
        DeactivateSnake();
        return;
    }
    // The level is set here without touching the label; ReloadSnakeSettings refreshes that on
    // respawn.
    _level = 1;
    if (UI::SnakeData* record = snakeData.Get())
        record->Level = 1;
    bones.clear();
    bodySegments.clear();
    positions.clear();
    directions.clear();
    foods.clear();
    foodsForBody = 0;
    if (headTransform)
        headTransform->Hide();
    if (tailTransform)
        tailTransform->Hide();
    headCollider->Hide();
    // Comes last because the respawn runs inside this call: ReloadSnakeSettings appends to the
    // trail and adds a segment, so the old lists must already be empty.
    PubSubManager::Publish(Events::ReviveSnakeEvent{.Transform = Object()});
}

// Empties the body and trail and switches off what the player's snake shows or collides with.
// `foods`, `foodsForBody` and `_level` are left alone, since the level's result and a revive still
// need them.
void BodyController::DeactivateSnake() {
    // Must be read before the list is cleared, or a revive would regrow nothing.
    oldBodySegmentsCount = static_cast<int>(bodySegments.size());
    bones.clear();
    bodySegments.clear();
    positions.clear();
    directions.clear();
    // The trail routine works on the points just cleared, so it stops here and ActivateSnake
    // starts a new one.
    myCoroutine.Stop();
    if (headTransform)
        headTransform->Hide();
    if (tailTransform)
        tailTransform->Hide();
    headTrigger->Hide();
    headCollider->Hide();
    foodTrigger->Hide();
    playerSnakeCollider->SetEnabled(false);
    percentPanel->Hide();
    directionPanel->Hide();
    ActivateDeactivateFoodsCollider(false);
}

// Mirror of DeactivateSnake, except that it doesn't rebuild the trail. The caller has to put a
// first point in `positions` and `directions` beforehand, as RevivePlayer does.
void BodyController::ActivateSnake() {
    myCoroutine = StartRoutine(MoveBody());
    if (headTransform)
        headTransform->Show();
    if (tailTransform)
        tailTransform->Show();
    headTrigger->Show();
    headCollider->Show();
    foodTrigger->Show();
    playerSnakeCollider->SetEnabled(true);
    percentPanel->Show();
    directionPanel->Show();
    ActivateDeactivateFoodsCollider(true);
}

void BodyController::ActivateDeactivateFoodsCollider(bool isActive) {
    for (const Ref<Food>& food : foods) {
        if (Food* held = food.Get(); held && held->FoodCollider())
            held->FoodCollider()->SetEnabled(isActive);
    }
}

// Reopens GameOver, takes the scattered foods back out of sight, and regrows the body from a
// single trail point at the root. A player who died with 17 foods still has level 17 / 5 + 1 = 4.
void BodyController::RevivePlayer() {
    _gameOver = false;
    for (const Ref<Food>& food : foods) {
        if (Food* held = food.Get())
            held->Object().Hide();
    }
    positions.push_back(Object().Position());
    directions.push_back(Object().Forward());
    ActivateSnake();
    if (tailTransform) {
        tailTransform->SetPosition(Object().Position());
        tailTransform->SetForward(Object().Forward());
    }
    RunLegs();
    // AddBody is called directly, so `foodsForBody` keeps its value from before the death and the
    // next segment comes when it would have.
    for (int count = 0; count < oldBodySegmentsCount; ++count)
        AddBody();
}

// Unlike a death, this leaves the head shown and the trail routine running, and it gives the
// scattered foods up for good by clearing `foods`.
void BodyController::UseImmortalBonus() {
    UpdateLevel(1);
    deactivateFoods();
    deactivateFoods.Clear();
    ShowClouds(headTransform ? headTransform->Position() : Object().Position());
    ScatterFoods();
    for (std::size_t index = 0; index < bodySegments.size(); ++index) {
        Body* segment = bodySegments[index].Get();
        if (!segment)
            continue;
        for (const Required<SceneObject>& bone : segment->Bones()) {
            Tweens::Kill(*bone);
            // A pulse cut off midway would leave the bone swollen, so its scale is put back by
            // hand.
            bone->SetLocalScale(1);
        }
        if (index != 0)
            Drop(segment->Object());
    }
    if (!bodySegments.empty()) {
        // Copied out first because `assign` may not be given a reference to an element of the
        // vector it is overwriting.
        const Ref<Body> first = bodySegments.front();
        bodySegments.assign(1, first);
        bones.clear();
        for (const Required<SceneObject>& bone : first->Bones())
            bones.emplace_back(*bone);
    }
    positions.clear();
    directions.clear();
    positions.push_back(Object().Position());
    directions.push_back(Object().Forward());
    for (const Ref<SceneObject>& bone : bones) {
        positions.push_back(bone->Position());
        directions.push_back(bone->Forward());
    }
    foods.clear();
    foodsForBody = 0;
    if (tailTransform) {
        tailTransform->SetPosition(Object().Position());
        tailTransform->SetForward(Object().Forward());
    }
}

// Expects the lists emptied by DestroySnake. The trail routine isn't started here, because a
// rival's death never stops it.
void BodyController::ReloadSnakeSettings() {
    UpdateLabel();
    positions.push_back(Object().Position());
    directions.push_back(Object().Forward());
    if (headTransform) {
        headTransform->SetLocalPosition({});
        headTransform->SetForward(Object().Forward());
        headTransform->Show();
    }
    if (tailTransform) {
        tailTransform->SetPosition(Object().Position());
        tailTransform->SetForward(Object().Forward());
        tailTransform->Show();
    }
    RunLegs();
    ShowClouds(Object().Position());
    headCollider->Show();
    // Needs the trail point pushed above, which is where the new body begins.
    AddBody();
}

// Completion is reported at once, failure after a delay. Both publish the result before the state
// changes and stop time last. RevivePlayer clears the flag, so a second death after a revive is
// reported again.
void BodyController::GameOver(GameState gameState) {
    if (_gameOver)
        return;
    _gameOver = true;
    AudioManager::PlayWind(false);
    LocationProgress result = CalculateFoods();
    if (gameState == GameState::LevelComplete) {
        PubSubManager::Publish(Events::LoadLocationProgressEvent{.LocationProgress = std::move(result)});
        VibrationManager::Vibrate(HapticPreset::Success);
        GameStateManager::SetCurrentState(GameState::LevelComplete);
        Time::SetScale(0);
    } else if (gameState == GameState::LevelFailed) {
        VibrationManager::Vibrate(HapticPreset::Failure);
        StartRoutine(LevelFailed(std::move(result)));
    }
}

// Takes the result by value because the routine outlives the GameOver call that started it. The
// figures are those of the moment of death.
Routine BodyController::LevelFailed(LocationProgress locationProgress) {
    co_await Seconds(FailDelay);
    PubSubManager::Publish(Events::LoadLocationProgressEvent{.LocationProgress = std::move(locationProgress)});
    GameStateManager::SetCurrentState(GameState::LevelFailed);
    Time::SetScale(0);
}

} // namespace Zorvek::Scripts::Game::Snake
