#include "platform/services/LocalAdCard.h"

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace Engine::Services {

void LocalAdCard::OnFrame() {
    secondsLeft = std::max(0.0f, secondsLeft - Time::RealDelta());
    if (secondsLeft == 0)
        Leave(format == AdFormat::Rewarded);
}

void LocalAdCard::Close() {
    Leave(false);
}

void LocalAdCard::Forget() {
    events = nullptr;
    Object().Destroy();
}

// The network's answers come in a later frame, as a real one's would.
void LocalAdCard::Leave(bool isRewarded) {
    if (!events || Object().IsDoomed())
        return;
    MainThread::Post([events = events, adUnit = adUnit, isRewarded] {
        if (isRewarded)
            events->RewardReceived(adUnit);
        events->Hidden(adUnit);
    });
    Object().Destroy();
}

} // namespace Engine::Services
