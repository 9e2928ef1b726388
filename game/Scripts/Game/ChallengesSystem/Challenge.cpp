/*
 * Builds a challenge from its asset and takes it through a drawn target, progress, claim and
 * reset, keeping the numbers in the save store. Load sets the name that ends each save key, so it
 * has to come before Initialize, which restores or draws the target. Advance then moves progress
 * toward that target, and Claim pays the coins. The two setters raise signals, through which
 * ChallengeManager hears of a claim.
 */
#include "game/Scripts/Game/ChallengesSystem/Challenge.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/SaveKeys.h"

#include <algorithm>

namespace Zorvek::Scripts::Game::Challenges_System {

std::unique_ptr<Challenge> Challenge::Load(const std::string& path) {
    const Data data = Resources::Load(path);
    std::unique_ptr<Challenge> challenge;
    // The kind is read first because it decides which class the asset is read as. ChallengeManager
    // casts to ChallengeCollectFruits on the kind alone and relies on this pairing.
    if (data.Get<Challenges_System::ChallengeType>("challengeType") == ChallengeType::CollectSpecificFruit)
        challenge = std::make_unique<ChallengeCollectFruits>(data.As<ChallengeCollectFruits>());
    else
        challenge = std::make_unique<Challenge>(data.As<Challenge>());
    challenge->name = Resources::NameIn(path);
    return challenge;
}

void Challenge::SetCurrentState(ChallengeState state) {
    currentState = state;
    onChallengeStateUpdate();
}

void Challenge::SetCurrentActionsAmount(int amount) {
    currentActionsAmount = amount;
    onChallengeProgress();
}

int Challenge::StepOf(Challenges_System::ChallengeType type) {
    switch (type) {
    case ChallengeType::CollectCoins:
    case ChallengeType::GoThroughYourself:
        return 10;
    case ChallengeType::CollectAnyFruit:
    case ChallengeType::CollectSpecificFruit:
        return 100;
    case ChallengeType::PlayTime:
        return 120;
    default:
        return 1;
    }
}

// The draw is not rounded here; both callers follow it with CheckActionAmount.
int Challenge::DrawActionAmount() const {
    // The top of the range can be drawn too.
    return Random::Range(actionsAmountFrom, actionsAmountTo + 1);
}

void Challenge::CheckActionAmount() {
    const int step = StepOf(challengeType);
    // Integer division drops the remainder: with step 100 a target of 257 becomes 200, and with
    // step 1 nothing changes.
    actionAmount = actionAmount / step * step;
}

void Challenge::Initialize() {
    // A target is drawn only when none is saved, so a restart takes nothing from the random sequence.
    actionAmount = SaveManager::Exists(KeyFor(SaveKeys::ActionAmount))
                       ? SaveManager::Load(KeyFor(SaveKeys::ActionAmount), 0)
                       : DrawActionAmount();
    CheckActionAmount();
    // Tested after rounding, so a saved -250 in steps of 100 arrives here, and in the log, as
    // -200.
    if (actionAmount < 0) {
        Log::Warning("{} was {}, below 0; a target is drawn afresh", KeyFor(SaveKeys::ActionAmount), actionAmount);
        actionAmount = DrawActionAmount();
        CheckActionAmount();
    }
    currentActionsAmount = SaveManager::Load(KeyFor(SaveKeys::ChallengeActionsAmount), 0);
    currentState = SaveManager::Load(KeyFor(SaveKeys::ChallengeState), ChallengeState::Uncompleted);
    SaveProgress();
}

void Challenge::Advance(int amount) {
    if (currentState != ChallengeState::Uncompleted)
        return;
    // The sum is made in 64 bits so that it cannot overflow before it is clamped. With a target of
    // 200, progress 180 plus 50 gives 230, is held at 200 and completes the challenge.
    const long long reached = static_cast<long long>(currentActionsAmount) + amount;
    SetCurrentActionsAmount(static_cast<int>(std::clamp<long long>(reached, 0, actionAmount)));
    if (currentActionsAmount == actionAmount)
        SetCurrentState(ChallengeState::Completed);
    SaveProgress();
}

void Challenge::SaveProgress() const {
    SaveManager::Save(KeyFor(SaveKeys::ActionAmount), actionAmount);
    SaveManager::Save(KeyFor(SaveKeys::ChallengeActionsAmount), currentActionsAmount);
    SaveManager::Save(KeyFor(SaveKeys::ChallengeState), currentState);
}

void Challenge::Claim() {
    // A second tap on the claim button, or a claim after the wait began, must not pay twice.
    if (currentState == ChallengeState::Claimed)
        return;
    // The state changes before the coins are paid, so the manager's listener has run by the time
    // Reward does.
    SetCurrentState(ChallengeState::Claimed);
    Reward();
}

void Challenge::Reward() const {
    GameCurrencyManager::SetCurrencyAmount(GameCurrencyManager::CurrencyAmount() + static_cast<float>(rewardCoins));
}

void Challenge::Reset() {
    // Listeners go first and the fields are set directly, so a reset raises no signal. MakeCurrent
    // subscribes the manager again.
    onChallengeStateUpdate.Clear();
    onChallengeProgress.Clear();
    currentActionsAmount = 0;
    currentState = ChallengeState::Uncompleted;
    actionAmount = DrawActionAmount();
    CheckActionAmount();
    SaveManager::Save(KeyFor(SaveKeys::ChallengeActionsAmount), 0);
    SaveManager::Save(KeyFor(SaveKeys::ChallengeState), ChallengeState::Uncompleted);
    SaveManager::Save(KeyFor(SaveKeys::ActionAmount), actionAmount);
}

} // namespace Zorvek::Scripts::Game::Challenges_System
