// What the player's snake's contacts do, its lives and the second of invulnerability after a lost one, the rainbow
// ball's effect on it, the revive, the end of the level, the save of the result when the player leaves, and the
// daily-challenge credits it collects.
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"
#include "framework/Scripts/Utilities/Tags.h"
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Events/LoadLocationProgressEvent.h"
#include "game/Scripts/Game/Events/ResetCameraEvent.h"
#include "game/Scripts/Game/Events/RevivePlayerEvent.h"
#include "game/Scripts/Game/Events/SaveLocationProgressEvent.h"
#include "game/Scripts/Game/Events/UpdateLifeInUIEvent.h"
#include "game/Scripts/Game/Events/UseBoostEvent.h"
#include "game/Scripts/Game/InitializationManager.h"
#include "game/Scripts/Game/LevelScreen.h"
#include "game/Scripts/Game/Snake/BodyController.h"
#include "game/Scripts/Game/Snake/PlayerController.h"
#include "game/Scripts/Game/Special_Boosts/CoinsBoost.h"
#include "game/Scripts/Game/Special_Boosts/FruitsBoost.h"
#include "game/Scripts/Game/Special_Boosts/RainbowBallBoost.h"

#include <fmt/format.h>

namespace Zorvek::Scripts::Game::Snake {

namespace {
namespace Tags = Brantel::Scripts::Utilities::Tags;
using Challenges_System::ChallengeManager;
using Challenges_System::ChallengeType;

// The magnet's mouth: wide, and reaching well in front of the head, in the trigger's own space.
constexpr Vector3 MagnetBoxSize{5, 1, 3.5f};
constexpr Vector3 MagnetBoxCenter{0, 0, 2.25f};
// Lives with the boost of three lives, and without it.
constexpr int ImmortalLives = 3;
constexpr int Lives = 1;
// Seconds without eating and without losing a life after a lost life or a revive.
constexpr float ImmortalSeconds = 1;

bool ChallengeIs(ChallengeType type) {
    const Challenges_System::Challenge* challenge = ChallengeManager::CurrentChallenge();
    return challenge && challenge->ChallengeType() == type;
}

void SpecialBoostFeedback() {
    AudioManager::PlaySfx(GameDataManager::AudioRainbowBall, 1);
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
}
} // namespace

void PlayerController::CreateContacts() {
    PubSubManager::RegisterListener<Events::SaveLocationProgressEvent>(this, &PlayerController::SaveLocationProgress);
    PubSubManager::RegisterListener<Events::RevivePlayerEvent>(this, &PlayerController::RevivePlayer);
    if (GameDataManager::HasBoost(BoostType::FruitMagnet)) {
        boxColliderFoodTrigger->SetSize(MagnetBoxSize);
        boxColliderFoodTrigger->SetCenter(MagnetBoxCenter);
    }
    if (GameDataManager::HasBoost(BoostType::GhostPower))
        GhostHead();
    else
        DefaultHead();
    lifeCount = GameDataManager::HasBoost(BoostType::Immortal) ? ImmortalLives : Lives;
}

void PlayerController::ListenToClock() {
    UI::LevelScreen* screen = UI::LevelScreen::Instance.Get();
    if (!screen) {
        Log::Error("Error?");
        return;
    }
    screen->OnComplete.Add(this, &PlayerController::LevelComplete);
    listensToClock = true;
}

void PlayerController::DefaultHead() {
    headColliderDefault->Show();
    headColliderForBoost->Hide();
    layerMask = wallLayer | obstacleLayer;
}

void PlayerController::GhostHead() {
    headColliderDefault->Hide();
    headColliderForBoost->Show();
    layerMask = wallLayer;
}

void PlayerController::OnContactBegin(Collider& other) {
    if (!isDestroyed) {
        if (other.HasTag(Tags::RainbowBallBoost)) {
            TakeRainbowBall(other);
        } else if (other.HasTag(Tags::FruitsBoost)) {
            SpecialBoostFeedback();
            if (auto* boost = other.Object().Get<Special_Boosts::FruitsBoost>())
                boost->Activate();
            else
                Log::Error("Error?");
        } else if (other.HasTag(Tags::CoinsBoost)) {
            SpecialBoostFeedback();
            if (auto* boost = other.Object().Get<Special_Boosts::CoinsBoost>())
                boost->Activate();
            else
                Log::Error("Error?");
        }
    }
    if (other.HasTag(Tags::Body) && !specialBoostIsActive && !isDestroyed && !isImmortal)
        CheckLives();
    if (other.HasTag(Tags::PlayerBody) && !isDestroyed && ChallengeIs(ChallengeType::GoThroughYourself))
        ++throughYourselfCounter;
    if (other.HasTag(Tags::Obstacle) && specialBoostIsActive && !GameDataManager::HasBoost(BoostType::GhostPower))
        playerInCollider = true;
}

void PlayerController::TakeRainbowBall(Collider& other) {
    SpecialBoostFeedback();
    if (ChallengeIs(ChallengeType::ActivateSpecialBoost))
        ++challengeCounter;
    // A ball without its behaviour is heard and counted, but not taken: it stays, and no effect starts.
    auto* ball = other.Object().Get<Special_Boosts::RainbowBallBoost>();
    if (!ball) {
        Log::Error("Error?");
        return;
    }
    Tweens::Kill(other.Object());
    Tweens::Kill(ball->GlowTransform());
    other.Object().Destroy();
    StartRoutine(ActivateSpecialBoost());
}

void PlayerController::OnContactEnd(Collider& other) {
    if (other.HasTag(Tags::PlayerBody) && !isDestroyed && ChallengeIs(ChallengeType::GoThroughYourself)) {
        // The head came out of its own body: one pass, however many of its colliders it was inside.
        if (--throughYourselfCounter <= 0) {
            throughYourselfCounter = 0;
            ++challengeCounter;
        }
    }
    if (other.HasTag(Tags::Obstacle)) {
        if (specialBoostIsActive && !GameDataManager::HasBoost(BoostType::GhostPower)) {
            playerInCollider = false;
        } else if (!specialBoostIsActive && playerInCollider) {
            // The rainbow ball ended inside an obstacle; now that the head is out, the solid head comes back.
            playerInCollider = false;
            DefaultHead();
        }
    }
}

void PlayerController::PublishLives() const {
    if (GameDataManager::HasBoost(BoostType::Immortal))
        PubSubManager::Publish(Events::UpdateLifeInUIEvent{.LifeCount = fmt::format("{}", lifeCount)});
}

void PlayerController::CheckLives() {
    --lifeCount;
    AudioManager::PlaySfx(GameDataManager::AudioDeath, 1);
    if (lifeCount <= 0) {
        isDestroyed = true;
        bodyController->DestroySnake();
        bodyController->GameOver(GameState::LevelFailed);
    } else {
        PubSubManager::Publish(Events::ResetCameraEvent{});
        StartRoutine(ActivateImmortal());
        bodyController->StartRoutine(bodyController->ShowEffectForImmortalBonus());
        bodyController->UseImmortalBonus();
    }
    PublishLives();
}

Routine PlayerController::ActivateImmortal() {
    isImmortal = true;
    boxColliderFoodTrigger->Object().Hide();
    co_await Seconds(ImmortalSeconds);
    isImmortal = false;
    boxColliderFoodTrigger->Object().Show();
}

Routine PlayerController::ActivateSpecialBoost() {
    BoostIsActive = false;
    specialBoostIsActive = true;
    GameDataManager::RainbowBallBoostIsActive = true;
    if (!GameDataManager::HasBoost(BoostType::GhostPower))
        GhostHead();

    co_await Seconds(InitializationManager::CurrentSpecialBoostTime);

    AudioManager::PlayWind(false);
    BoostIsActive = false;
    bodyController->DeactivateSpeedBoostEffect();
    moveSpeed = defaultMoveSpeed;
    PubSubManager::Publish(Events::UseBoostEvent{.UseBoost = false});
    specialBoostIsActive = false;
    GameDataManager::RainbowBallBoostIsActive = false;
    GameDataManager::SpecialBoostIsActive = false;
    // Inside an obstacle the ghost head stays until the snake is out of it.
    if (playerInCollider || GameDataManager::HasBoost(BoostType::GhostPower))
        co_return;
    DefaultHead();
}

void PlayerController::RevivePlayer() {
    // Only a dead snake comes back: a living one would grow its whole body a second time.
    if (!isDestroyed)
        return;
    ++lifeCount;
    PublishLives();
    isDestroyed = false;
    bodyController->RevivePlayer();
    if (GameDataManager::HasBoost(BoostType::GhostPower))
        GhostHead();
    else
        DefaultHead();
    StartRoutine(ActivateImmortal());
}

void PlayerController::LevelComplete() {
    bodyController->GameOver(GameState::LevelComplete);
}

void PlayerController::SaveLocationProgress() {
    const LocationProgress progress = bodyController->CalculateFoods();
    GameDataManager::SaveLocationProgress(progress);
    PubSubManager::Publish(Events::LoadLocationProgressEvent{.LocationProgress = progress});
}

void PlayerController::OnDestroy() {
    if (UI::LevelScreen* screen = UI::LevelScreen::Instance.Get(); screen && listensToClock)
        screen->OnComplete.Remove(this, &PlayerController::LevelComplete);
    // Rivals credit their own kills; what the player's snake counted goes to the challenge of its kind.
    if (ChallengeIs(ChallengeType::ActivateSpecialBoost))
        ChallengeManager::Credit(ChallengeType::ActivateSpecialBoost, challengeCounter);
    else if (ChallengeIs(ChallengeType::GoThroughYourself))
        ChallengeManager::Credit(ChallengeType::GoThroughYourself, challengeCounter);
    PubSubManager::UnregisterListener<Events::SaveLocationProgressEvent>(this, &PlayerController::SaveLocationProgress);
    PubSubManager::UnregisterListener<Events::RevivePlayerEvent>(this, &PlayerController::RevivePlayer);
}

} // namespace Zorvek::Scripts::Game::Snake
