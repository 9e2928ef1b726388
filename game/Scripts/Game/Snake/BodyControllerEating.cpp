// How a snake takes in food and coins, grows by a segment for every seven foods, and pays for the player's sprint by
// dropping what it ate behind the tail.
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"
#include "game/Scripts/Game/Coin.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Events/MoveCameraAwayEvent.h"
#include "game/Scripts/Game/Food.h"
#include "game/Scripts/Game/Level/DestroyManager.h"
#include "game/Scripts/Game/Snake/Body.h"
#include "game/Scripts/Game/Snake/BodyController.h"

namespace Zorvek::Scripts::Game::Snake {

namespace {
// Seconds between two foods that a sprint drops.
constexpr float SprintCostInterval = 0.2f;
// Frame times summed in floats fall a hair short of a whole interval; that much counts as run out.
constexpr float TimerSlack = 1e-5f;
// How far below the tail, and how far to either side, a dropped food lands.
constexpr float DropDepth = 0.25f;
constexpr float DropSpread = 0.2f;
// Every so many foods held are worth a coin at the level's end.
constexpr int FoodsPerCoin = 10;

// The grow pulse: the bones swell up to this much and back, one after another down the body.
constexpr float GrowPulseScale = 1.4f;
constexpr float GrowPulseDepth = 0.4f;
constexpr float GrowPulseHalf = 0.2f;
constexpr float GrowPulseStagger = 0.02f;
// The shrink pulse widens everything for a moment.
constexpr float ShrinkPulseScale = 1.2f;
constexpr float ShrinkPulseOut = 0.2f;
constexpr float ShrinkPulseBack = 0.3f;
// Seconds in which no further pulse starts.
constexpr float PulseLock = 0.5f;

bool IsBonusLevel() {
    return GameDataManager::BonusLevelSettings.Active;
}

Vector3 DropOffset() {
    const float x = Random::Range(-DropSpread, DropSpread);
    const float z = Random::Range(-DropSpread, DropSpread);
    return {x, -DropDepth, z};
}
} // namespace

void BodyController::Eating() {
    if (Animator* jaw = animator.Get())
        jaw->SetTrigger(IsEating);
}

// Fruit and coins share this one gate, so a coin right after a fruit doesn't buzz again.
void BodyController::EatingFeedback() {
    if (canUseEatingVibration) {
        VibrationManager::Vibrate(HapticPreset::LightImpact);
        canUseEatingVibration = false;
    }
}

void BodyController::Drool() {
    if (!canDrooling)
        return;
    canDrooling = false;
    for (const Ref<ParticleSystem>& drool : snakeDroolingParticles) {
        if (ParticleSystem* effect = drool.Get())
            effect->Play();
    }
}

// The food is hidden and kept, not destroyed, because a sprint or a death puts the same object
// back into the level. Sound and buzz are for the player only; the jaw and drool follow
// `canEatingAnimation` for either kind of snake.
void BodyController::SetFood(Food& food, bool canEatingAnimation) {
    if (IsPlayer()) {
        if (CustomAudioPitchController* sound = fruitPitchController.Get())
            sound->PlayEffect();
        EatingFeedback();
    }
    if (canEatingAnimation) {
        Eating();
        Drool();
    }
    food.Object().Hide();
    foods.emplace_back(food);
    ++foodsForBody;
    // Integer division: 4 foods give level 1, 5 give level 2, 12 give level 3.
    UpdateLevel(static_cast<int>(foods.size()) / FoodsPerLevel + 1);
    // After sprint drops the counter may be negative, which delays growth: from -3 it takes ten
    // more foods to reach 7.
    if (foodsForBody >= needFoodForAddBody) {
        foodsForBody -= needFoodForAddBody;
        AddBody();
    }
}

// On the bonus level coins are held like foods, because the sprint is paid with them there.
// Elsewhere the object is done with and only the player's count remains.
void BodyController::SetCoin(Coin& coin) {
    if (IsBonusLevel()) {
        coin.Object().Hide();
        coins.emplace_back(coin);
    } else {
        coin.Object().Destroy();
    }
    if (!IsPlayer())
        return;
    if (CustomAudioPitchController* sound = coinPitchController.Get())
        sound->PlayEffect();
    EatingFeedback();
    Eating();
    Drool();
    ++collectedCoinsCount;
}

// Counts down by frame time and drops one item each time the interval runs out. The return value
// reflects what was held before this call, so the frame that drops the last item still returns
// true.
bool BodyController::UseSpeedBoost() {
    // On the bonus level the sprint is paid in coins, elsewhere in food.
    const bool hasSomethingToDrop = IsBonusLevel() ? !coins.empty() : !foods.empty();
    if (!hasSomethingToDrop)
        return false;
    speedBoostTimer -= Time::Delta();
    if (speedBoostTimer <= TimerSlack) {
        speedBoostTimer = SprintCostInterval;
        PutFood();
    }
    return true;
}

// Drops the item eaten last, at the tail. The growth counter goes down even when the held
// reference has become empty, as the entry is removed all the same.
void BodyController::PutFood() {
    const Vector3 tailPosition = tailTransform ? tailTransform->Position() : Object().Position();
    if (IsBonusLevel()) {
        if (coins.empty())
            return;
        if (Coin* coin = coins.back().Get()) {
            coin->Object().Show();
            coin->Object().SetPosition(tailPosition + DropOffset());
        }
        coins.pop_back();
    } else {
        if (foods.empty())
            return;
        if (Food* food = foods.back().Get()) {
            food->Object().Show();
            food->Object().SetPosition(tailPosition + DropOffset());
        }
        foods.pop_back();
        _level = static_cast<int>(foods.size()) / FoodsPerLevel + 1;
    }
    UpdateLabel();
    --foodsForBody;
    // Growth and shrinking have a gap of 14 between them, so dropping one food and eating it again
    // can't flip a segment on and off. From +2 it takes nine drops to lose a segment.
    if (foodsForBody == -needFoodForAddBody) {
        foodsForBody = 0;
        RemoveBody();
    }
}

// Takes the last segment out of `bones`, `positions`, `directions` and `bodySegments` together;
// they must stay in step. With no segments left it does nothing.
void BodyController::RemoveBody() {
    if (bodySegments.empty())
        return;
    PubSubManager::Publish(Events::MoveCameraAwayEvent{.CanMoveAway = false});
    // Read before the trail is shortened, so the puff appears at the old tail end.
    ShowClouds(positions.back());
    for (int index = 0; index < Body::BoneCount; ++index) {
        if (SceneObject* bone = bones.back().Get())
            Tweens::Kill(*bone);
        bones.pop_back();
    }
    // Four points go with each segment and the point nearest the head stays: a body of three
    // segments goes from 13 points to 9.
    positions.resize(positions.size() - 4);
    directions.resize(directions.size() - 4);
    if (Body* last = bodySegments.back().Get()) {
        if (DestroyManager* queue = GameDataManager::DestroyManager.Get())
            queue->AddObject(last->Object());
        else
            last->Object().Destroy();
    }
    bodySegments.pop_back();
    // Comes after the lists are shortened, so the removed bones aren't animated again.
    StartShrinkPulse();
}

Routine BodyController::GrowPulse() {
    canByAnimated = false;
    const std::size_t count = bones.size();
    for (std::size_t first = 1; first + 4 < count; first += 5) {
        for (std::size_t b = first; b < first + 5; ++b) {
            SceneObject& bone = *bones[b];
            const float along = static_cast<float>(b) / static_cast<float>(count);
            // The curve is subtracted: where it is 0 the bone swells to 1.4, at 0.5 to 1.2, and
            // where it is 1 the bone keeps its size.
            const float swell = GrowPulseScale - GrowPulseDepth * animationCurve.Evaluate(along);
            // The delay grows with the bone's index, which makes the swelling travel: bone 10
            // starts 0.2 s after the pulse began.
            Tweens::Scale(bone, swell, GrowPulseHalf)
                .SetDelay(static_cast<float>(b) * GrowPulseStagger)
                .Then(Tweens::Scale(bone, 1, GrowPulseHalf));
        }
    }
    co_await Seconds(PulseLock);
    canByAnimated = true;
}

// Widens X and Y together and leaves Z, the length, alone. Out and back take 0.2 + 0.3 = 0.5 s.
void BodyController::StartShrinkPulse() {
    canByAnimated = false;
    const auto widen = [](SceneObject& part) {
        Tweens::ScaleX(part, ShrinkPulseScale, ShrinkPulseOut).Then(Tweens::ScaleX(part, 1, ShrinkPulseBack));
        // Only the Y tween is returned; it lasts as long as the X one, so its end can stand for
        // the whole pulse.
        return Tweens::ScaleY(part, ShrinkPulseScale, ShrinkPulseOut).Then(Tweens::ScaleY(part, 1, ShrinkPulseBack));
    };
    for (const Ref<SceneObject>& bone : bones) {
        if (SceneObject* object = bone.Get())
            widen(*object);
    }
    if (SceneObject* headObject = headTransform.Get())
        widen(*headObject);
    // The tail's tween reopens the lock when it ends. Without a tail nothing would, so the lock is
    // released at once.
    if (SceneObject* tailObject = tailTransform.Get())
        widen(*tailObject).OnComplete({this, [this] { canByAnimated = true; }});
    else
        canByAnimated = true;
}

// The bonus level reports just the coins held, with no foods and no boosts applied. Elsewhere
// foods are counted by type and coins are worked out from both pickups and foods.
LocationProgress BodyController::CalculateFoods() const {
    LocationProgress result;
    if (IsBonusLevel()) {
        result.CoinsCount = static_cast<int>(coins.size());
        return result;
    }
    const int perFood = GameDataManager::HasBoost(BoostType::MultipleFruits) ? 2 : 1;
    const LocationSettings& location = GameDataManager::Locations.at(GameDataManager::CurrentLocationIndex);
    for (const FoodsSettingsForLocation& listed : location.FoodsSettingsForLocation()) {
        result.FoodTypes.push_back(listed.FoodType());
        // A type that wasn't eaten still gets a 0, which keeps `FoodsCount` and `FoodTypes`
        // matched by index.
        int count = 0;
        for (const Ref<Food>& food : foods) {
            if (food && food->FoodType() == listed.FoodType())
                count += perFood;
        }
        result.FoodsCount.push_back(count);
    }
    result.Level = _level;
    // The fruit boost doesn't count here, as the number of held foods is used. With 4 coins and 37
    // foods this gives 4 + 3 = 7, and the coin boost makes it 14.
    result.CoinsCount = collectedCoinsCount + static_cast<int>(foods.size()) / FoodsPerCoin;
    if (GameDataManager::HasBoost(BoostType::MultipleCoins))
        result.CoinsCount *= 2;
    return result;
}

} // namespace Zorvek::Scripts::Game::Snake
