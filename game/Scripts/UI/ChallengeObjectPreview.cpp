/*
 * Draws the current challenge's icon, count and bar, the bar growing from empty each time; without
 * a current challenge the row stays as it was.
 */
#include "game/Scripts/UI/ChallengeObjectPreview.h"

#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"

#include <algorithm>
#include <string>

namespace Zorvek::Scripts::UI {

namespace {

// The bar waits for the popup's entrance, then fills over its seconds.
constexpr float FillDelay = 0.5f;
constexpr float FillSeconds = 1;

} // namespace

float ChallengeObjectPreview::ShareDone(int done, int target) {
    // Settled before the division, which a target of 0 would break.
    if (target <= 0)
        return 1;
    // 3 of 4 gives 0.75, while 5 of 4 is held at 1.
    return std::clamp(static_cast<float>(done) / static_cast<float>(target), 0.0f, 1.0f);
}

void ChallengeObjectPreview::SetData() {
    const Challenge* challenge = ChallengeManager::CurrentChallenge();
    if (!challenge)
        return;
    settings.image->sprite = challenge->PreviewIcon();
    settings.countText->SetText(std::to_string(challenge->CurrentActionsAmount()) + "/" +
                                std::to_string(challenge->ActionAmount()));
    Image& bar = *settings.bar;
    // An earlier fill may still be waiting or running, and two would drive the same bar.
    Tweens::Kill(bar);
    bar.fillAmount = 0;
    Tweens::FillAmount(bar, ShareDone(challenge->CurrentActionsAmount(), challenge->ActionAmount()), FillSeconds)
        .SetDelay(FillDelay);
}

} // namespace Zorvek::Scripts::UI
