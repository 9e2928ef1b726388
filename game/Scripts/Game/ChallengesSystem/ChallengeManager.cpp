/*
 * Keeps one challenge current and moves it from play to claim, through the wait, to the next draw.
 * Initialize loads the challenges, restores the saved one and subscribes to the progress credits,
 * which end in Challenge::Advance. A claim comes back through the challenge's state signal to
 * Claim, which saves the day and stops play; CheckTimer then counts down and calls
 * ChooseNextChallenge. All state is static, and currentChallenge points into the challenges list,
 * so the list must not be rebuilt without choosing the current one again.
 */
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/ProgressCredits.h"
#include "game/Scripts/Game/Data/SaveKeys.h"

#include <algorithm>

namespace Zorvek::Scripts::Game::Challenges_System {

namespace {

std::optional<ChallengeType> KindForRarity(SkinRarityType rarity) {
    switch (rarity) {
    case SkinRarityType::Common:
        return ChallengeType::UnlockCommonSkin;
    case SkinRarityType::Rare:
        return ChallengeType::UnlockRareSkin;
    case SkinRarityType::Epic:
        return ChallengeType::UnlockEpicSkin;
    default:
        // Other rarities have no challenge kind, so CreditSkin credits nothing for them.
        return std::nullopt;
    }
}

long LockedSkins(SkinRarityType rarity) {
    return std::ranges::count_if(GameDataManager::SkinsSettings, [rarity](const SkinSettings& skin) {
        return skin.SkinRarityType() == rarity && !skin.Unlocked;
    });
}

} // namespace

void ChallengeManager::Initialize() {
    challenges.clear();
    // The folder loads in file-name order, so a saved index means the same challenge from run to run.
    for (const std::string& path : Resources::List("Challenges Settings"))
        challenges.push_back(Challenge::Load(path));
    // Index 0 is the fallback below, so at least one challenge must exist.
    if (challenges.empty())
        throw DataError("Challenges Settings: there is no challenge");

    int index = SaveManager::Load(SaveKeys::CurrentChallengeIndex, 0);
    if (index < 0 || index >= static_cast<int>(challenges.size())) {
        Log::Warning("{} was {}, outside the {} challenges; it is now 0", SaveKeys::CurrentChallengeIndex, index,
                     challenges.size());
        index = 0;
        SaveManager::Save(SaveKeys::CurrentChallengeIndex, index);
    }
    MakeCurrent(index);

    lastClaimTime = SaveManager::Load(SaveKeys::LastClaimTime, EarliestDateTime);
    lastSkipTimerTime = SaveManager::Load(SaveKeys::LastSkipTimerTime, EarliestDateTime);
    challengeIsActive = SaveManager::Load(SaveKeys::ChallengeIsActive, true);

    ProgressCredits::SkinUnlocked.Add(&CreditSkin);
    ProgressCredits::FruitsBanked.Add(&CreditFruits);
    ProgressCredits::CoinsBanked.Add(&CreditCoins);

    // The wait may have run out while the game was closed, so it is checked at once.
    if (!challengeIsActive)
        CheckTimer();
}

void ChallengeManager::MakeCurrent(int index) {
    currentChallengeIndex = index;
    currentChallenge = challenges[static_cast<std::size_t>(index)].get();
    // Initialize sets the saved state without raising the signal, so restoring a claimed challenge
    // does not start the wait again. The listener is added on each call because Reset drops it.
    currentChallenge->Initialize();
    currentChallenge->onChallengeStateUpdate.Add(&Claim);
}

void ChallengeManager::SetChallengeIsActive(bool active) {
    challengeIsActive = active;
    SaveManager::Save(SaveKeys::ChallengeIsActive, challengeIsActive);
}

void ChallengeManager::Claim() {
    // The signal is raised for completion too; only a claim may start the wait.
    if (currentChallenge->CurrentState() != ChallengeState::Claimed)
        return;
    lastClaimTime = DateOf(WallClock::Now());
    SaveManager::Save(SaveKeys::LastClaimTime, lastClaimTime);
    SetChallengeIsActive(false);
}

void ChallengeManager::CheckTimer() {
    if (challengeIsActive)
        return;
    // The claim time is the midnight that began the claim day, so the wait ends at the next midnight.
    const long long waited = WholeSeconds(WallClock::Now() - lastClaimTime);
    // A claim at 18:00 is stored as that day's midnight, so 64800 seconds count as waited at once
    // and 21600 are left. The clamp holds the wait at one full day if the clock is set back, and
    // at 0 once the time has passed.
    timerForNextChallenge = static_cast<int>(std::clamp<long long>(SecondsInDay - waited, 0, SecondsInDay));
    if (timerForNextChallenge == 0)
        ChooseNextChallenge();
}

void ChallengeManager::UpdateAvailableChallenges() {
    // An index is repeated to raise its chance in the draw. With three rare skins still locked, a
    // rare skin challenge goes in three times; with none locked it goes in zero times and cannot
    // be drawn from this list.
    availableChallengesIndexes.clear();
    for (std::size_t index = 0; index < challenges.size(); ++index) {
        const Challenge& challenge = *challenges[index];
        long times = 1;
        switch (challenge.ChallengeType()) {
        case ChallengeType::UnlockCommonSkin:
            times = LockedSkins(SkinRarityType::Common);
            break;
        case ChallengeType::UnlockRareSkin:
            times = LockedSkins(SkinRarityType::Rare);
            break;
        case ChallengeType::UnlockEpicSkin:
            times = LockedSkins(SkinRarityType::Epic);
            break;
        case ChallengeType::CollectSpecificFruit:
            times = std::ranges::count(GameDataManager::AvailableFruits,
                                       static_cast<const ChallengeCollectFruits&>(challenge).FoodType());
            break;
        default:
            break;
        }
        availableChallengesIndexes.insert(availableChallengesIndexes.end(), static_cast<std::size_t>(times),
                                          static_cast<int>(index));
    }
}

void ChallengeManager::ChooseNextChallenge() {
    SetChallengeIsActive(true);
    UpdateAvailableChallenges();

    // Drawing again until the draw differs from the current challenge is a draw among the others. When there is no
    // other, the current challenge comes again, with a fresh target.
    std::vector<int> others;
    // Repeats survive the filter and so keep their weight: from 0, 2, 2, 2, 5 with 5 current, 0,
    // 2, 2, 2 remain, and index 2 holds three of the four places.
    std::ranges::copy_if(availableChallengesIndexes, std::back_inserter(others),
                         [](int index) { return index != currentChallengeIndex; });
    const int next = others.empty() ? currentChallengeIndex : others[static_cast<std::size_t>(Random::IndexIn(others))];

    // Reset must come before MakeCurrent. It saves a fresh target and zero progress, which
    // Initialize loads if the same challenge comes again, and it clears the listeners, which would
    // remove Claim if it ran afterwards.
    currentChallenge->Reset();
    SaveManager::Save(SaveKeys::CurrentChallengeIndex, next);
    MakeCurrent(next);
}

bool ChallengeManager::CheckIfCanSkipTimer() {
    // The last skip is stored as its day's midnight. After a skip at 09:00, 15:00 the same day is
    // 54000 seconds on and refused; the next day is allowed from just after midnight.
    return WallClock::Now() - lastSkipTimerTime > std::chrono::seconds(SecondsInDay);
}

void ChallengeManager::SkipTimer() {
    lastSkipTimerTime = DateOf(WallClock::Now());
    SaveManager::Save(SaveKeys::LastSkipTimerTime, lastSkipTimerTime);
    // The old challenge stays current and CheckTimer now returns early, so no new one appears
    // until ChooseNextChallenge is called.
    SetChallengeIsActive(true);
}

void ChallengeManager::Credit(ChallengeType type, int amount) {
    // There is no current challenge before Initialize. Whether a matching one may still move is
    // left to Advance, which ignores completed and claimed challenges.
    if (currentChallenge && currentChallenge->ChallengeType() == type)
        currentChallenge->Advance(amount);
}

void ChallengeManager::CreditSkin(SkinRarityType rarity) {
    if (const std::optional<ChallengeType> kind = KindForRarity(rarity))
        Credit(*kind, 1);
}

void ChallengeManager::CreditFruits(const LocationProgress& result) {
    if (!currentChallenge)
        return;
    // The two lists are read in parallel, so the shorter one sets the limit.
    const std::size_t entries = std::min(result.FoodTypes.size(), result.FoodsCount.size());
    if (currentChallenge->ChallengeType() == ChallengeType::CollectSpecificFruit) {
        const FoodType wanted = static_cast<const ChallengeCollectFruits&>(*currentChallenge).FoodType();
        for (std::size_t entry = 0; entry < entries; ++entry) {
            if (result.FoodTypes[entry] == wanted) {
                currentChallenge->Advance(result.FoodsCount[entry]);
                // Only the first entry of the wanted fruit is credited.
                break;
            }
        }
    }
    if (currentChallenge->ChallengeType() == ChallengeType::CollectAnyFruit) {
        int sum = 0;
        for (std::size_t entry = 0; entry < entries; ++entry)
            sum += result.FoodsCount[entry];
        currentChallenge->Advance(sum);
    }
}

void ChallengeManager::CreditCoins(int coins) {
    Credit(ChallengeType::CollectCoins, coins);
}

} // namespace Zorvek::Scripts::Game::Challenges_System
