// One daily challenge: its authored kind, text, target range and reward, and the saved target, progress and state.
#pragma once

#include "engine/core/Signal.h"
#include "engine/resources/Data.h"
#include "engine/resources/Sprite.h"
#include "game/Scripts/Game/ChallengesSystem/ChallengeType.h"
#include "game/Scripts/Game/Data/FoodType.h"

#include <memory>
#include <string>

namespace Zorvek::Scripts::Game::Challenges_System {

class Challenge {
public:
    virtual ~Challenge() = default;

    // The asset at `path`: a ChallengeCollectFruits for the kind that names a fruit, a plain Challenge otherwise.
    static std::unique_ptr<Challenge> Load(const std::string& path);

    Challenges_System::ChallengeType ChallengeType() const { return challengeType; }
    const std::string& Description() const { return description; }
    int ActionsAmountFrom() const { return actionsAmountFrom; }
    int ActionsAmountTo() const { return actionsAmountTo; }
    // The drawn target.
    int ActionAmount() const { return actionAmount; }
    int RewardCoins() const { return rewardCoins; }
    const Engine::Sprite& PreviewIcon() const { return previewIcon; }
    // The asset's own name, which ends each of its save keys.
    const std::string& Name() const { return name; }

    ChallengeState CurrentState() const { return currentState; }
    void SetCurrentState(ChallengeState state);
    int CurrentActionsAmount() const { return currentActionsAmount; }
    void SetCurrentActionsAmount(int amount);

    // Raised after each change of state, and of progress.
    Signal<> onChallengeStateUpdate;
    Signal<> onChallengeProgress;

    // Loads the target, progress and state, drawing a target when none is saved, and writes them back.
    void Initialize();
    // Adds progress, held between 0 and the target; reaching the target completes the challenge. Only an uncompleted
    // challenge moves.
    void Advance(int amount);
    // Rounds the target down to the step of its kind.
    void CheckActionAmount();
    void SaveProgress() const;
    // Marks the challenge claimed and pays its coins. A challenge already claimed pays nothing more.
    void Claim();
    void Reward() const;
    // Back to the start with a fresh target; whoever listened to it is let go.
    void Reset();

    // The step that the target of a kind is rounded down to; 1 for kinds that keep the drawn value.
    static int StepOf(Challenges_System::ChallengeType type);
    // A target drawn from the range and rounded to the step.
    int DrawActionAmount() const;

    static void Fields(auto& self, auto field) {
        field("challengeType", self.challengeType);
        field("description", self.description);
        field("actionsAmountFrom", self.actionsAmountFrom);
        field("actionsAmountTo", self.actionsAmountTo);
        field("rewardCoins", self.rewardCoins);
        field("previewIcon", self.previewIcon);
    }

private:
    std::string KeyFor(std::string_view prefix) const { return std::string(prefix) + name; }

    Challenges_System::ChallengeType challengeType{};
    std::string description;
    int actionsAmountFrom = 0;
    int actionsAmountTo = 0;
    int rewardCoins = 0;
    Engine::Sprite previewIcon;
    std::string name;

    ChallengeState currentState = ChallengeState::Uncompleted;
    int currentActionsAmount = 0;
    int actionAmount = 0;
};

// A challenge to collect one fruit.
class ChallengeCollectFruits : public Challenge {
public:
    Game::FoodType FoodType() const { return foodType; }

    static void Fields(auto& self, auto field) {
        Challenge::Fields(self, field);
        field("foodType", self.foodType);
    }

private:
    Game::FoodType foodType{};
};

} // namespace Zorvek::Scripts::Game::Challenges_System
